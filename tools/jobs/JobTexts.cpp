// Sentences built from the cargo's words and the stops' street names.
#include "JobTexts.h"

#include <cmath>
#include <cstdio>

#include "JobTrailers.h"
#include "PortugueseStreets.h"
#include "game/core/TruckModelTable.h"

namespace game::jobgen {
namespace {

// " and a tank trailer" / " e um reboque-tanque"; nothing without a trailer.
std::string WithTrailer(const Job& job, Language language) {
    // An empty or unknown prefab name comes back as empty words, which ends this call early, so
    // the sentence closes right after the truck.
    const TrailerWords words = JobTrailers::Words(job.trailer);
    const std::string_view noun = language == Language::English ? words.english : words.portuguese;
    if (noun.empty()) return "";
    return (language == Language::English ? " and " : " e ") + std::string(noun);
}

// Kilometres with one decimal, with the language's decimal mark.
std::string Kilometres(double metres, char mark) {
    char text[32];
    // Rounds to tenths before printing, halves upward: 1250 metres is 12.5 hundreds, which rounds
    // to 13 and prints as 1.3.
    std::snprintf(text, sizeof text, "%.1f", std::round(metres / 100.0) / 10.0);
    std::string out = text;
    for (char& c : out) {
        if (c == '.') c = mark;
    }
    return out;
}

// The article follows the spelling of the model's name: only a capital vowel in first place gives
// "an", so Brunex becomes "a Brunex truck".
std::string English(const Job& job, const Cargo& cargo, const std::string& truck) {
    const bool vowel = truck.find_first_of("AEIOU") == 0;
    return "Pick up " + cargo.englishLoad + " at " + cargo.englishFrom + " on " +
           job.pickUp.street + " and take it to " + cargo.englishTo + " at " + job.delivery.street +
           " and " + job.delivery.crossStreet + " (" + Kilometres(job.metres, '.') +
           " km in all) with " + (vowel ? "an " : "a ") + truck + " truck" +
           WithTrailer(job, Language::English) + ".<br>Reward: " + JobTexts::kReward;
}

// Load, origin and destination each bring their own gender. The pronoun in "leve-o" or "leve-a"
// stands for the load and takes its gender, while the article after "até" takes the destination's.
std::string Portuguese(const Job& job, const Cargo& cargo, const std::string& truck) {
    const auto article = [](const PortugueseNoun& noun) { return noun.feminine ? "a" : "o"; };
    const auto in = [](const PortugueseNoun& noun) { return noun.feminine ? "na " : "no "; };
    // Every street kind is feminine: "da Rua", "com a Avenida".
    return std::string("Retire ") + (cargo.portugueseLoad.feminine ? "uma " : "um ") +
           cargo.portugueseLoad.text + " " + in(cargo.portugueseFrom) + cargo.portugueseFrom.text +
           " da " + PortugueseStreets::Name(job.pickUp.street) + " e leve-" +
           article(cargo.portugueseLoad) + " até " + article(cargo.portugueseTo) + " " +
           cargo.portugueseTo.text + " na esquina da " +
           PortugueseStreets::Name(job.delivery.street) + " com a " +
           PortugueseStreets::Name(job.delivery.crossStreet) + " (" + Kilometres(job.metres, ',') +
           " km no total) com um caminhão " + truck + WithTrailer(job, Language::Portuguese) +
           ".<br>Recompensa: " + JobTexts::kReward;
}

}  // namespace

std::string JobTexts::Describe(const Job& job, const Cargo& cargo, Language language) {
    // The model number is used unchecked as a row index, so a job must hold a valid one before it
    // is worded.
    const std::string truck(TruckModelTable::kRows[static_cast<std::size_t>(job.truck)].name);
    return language == Language::English ? English(job, cargo, truck)
                                         : Portuguese(job, cargo, truck);
}

const Cargo& JobTexts::CargoOf(const std::vector<Job>& jobs, std::size_t index) {
    const auto& trucks = TruckModelTable::kRows;
    const auto bodyOf = [&](const Job& job) {
        return trucks[static_cast<std::size_t>(job.truck)].body;
    };
    const TruckBody body = bodyOf(jobs[index]);
    int nth = 0;
    // Counts the earlier jobs with this body, whatever their model. With bodies Box, Tanker, Box,
    // the job at index 2 gets nth 1, the second Box load. Reordering the jobs can therefore change
    // what they carry.
    for (std::size_t k = 0; k < index; ++k) nth += bodyOf(jobs[k]) == body ? 1 : 0;
    return CargoCatalogue::For(body, nth);
}

std::vector<LanguageTexts> JobTexts::Write(const std::vector<Job>& jobs) {
    // The loop below fills these by position, so the order here must match out[0] and out[1].
    std::vector<LanguageTexts> out = {{"Localization/English.json", {}},
                                      {"Localization/Portuguese.json", {}}};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Looked up once per job, so both languages describe the same load.
        const Cargo& cargo = CargoOf(jobs, i);
        out[0].texts.emplace_back(jobs[i].id, Describe(jobs[i], cargo, Language::English));
        out[1].texts.emplace_back(jobs[i].id, Describe(jobs[i], cargo, Language::Portuguese));
    }
    return out;
}

}  // namespace game::jobgen
