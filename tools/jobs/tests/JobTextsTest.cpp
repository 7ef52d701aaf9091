// The job board's wording: every job its own load for its truck's body, the names of the
// places in each language, and language files rewritten with nothing but the job texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "CargoCatalogue.h"
#include "JobGenerator.h"
#include "JobPlan.h"
#include "JobResources.h"
#include "JobTexts.h"
#include "LanguageFile.h"
#include "PortugueseStreets.h"
#include "game/core/TruckModelTable.h"

namespace game::jobgen {
namespace {

using test::ReadResource;

// Gives the row index that Job::truck holds. A misspelt name fails the test but still returns row
// 0, so callers can index the table without going out of range.
int TruckNamed(const std::string& name) {
    const auto& models = TruckModelTable::kRows;
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i].name == name) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no truck " << name;
    return 0;
}

// The streets are fixed, so the sentences expected below vary by truck, distance, trailer and
// language alone. No road is measured: metres is whatever the case gives.
Job MakeJob(const std::string& truck, double metres, std::string trailer = "") {
    Job job;
    job.trailer = std::move(trailer);
    job.id = "JOB_TEST_1";
    job.truck = TruckNamed(truck);
    job.pickUp.street = "Alder Street";
    job.pickUp.crossStreet = "Mill Road";
    job.delivery.street = "4th Avenue";
    job.delivery.crossStreet = "Harbour Road";
    job.metres = metres;
    return job;
}

TEST(JobTexts, SentencesAgreeWithTheirWords) {
    // The distance is worded in kilometres to one decimal: 760 gives 0.8, 1049 gives 1,0 and 1050
    // gives 1.1, with a comma in Portuguese. #REWARD# must come through as it stands. A case that
    // leaves out the trailer gets the empty name, and its sentence mentions the truck alone.
    const struct {
        const char* truck;
        int nth;
        Language language;
        double metres;
        const char* fragment;
        const char* trailer = "";
    } cases[] = {
        {"Quillan", 0, Language::English, 760,
         "Pick up a load of timber at the sawmill on Alder Street and take it to the building "
         "site at 4th Avenue and Harbour Road (0.8 km in all) with a Quillan truck.<br>Reward: "
         "#REWARD#"},
        {"Quillan", 0, Language::Portuguese, 760,
         "Retire uma carga de madeira na serraria da Rua Alder e leve-a até a obra na esquina da "
         "Avenida 4 com a Estrada Harbour (0,8 km no total) com um caminhão Quillan.<br>"
         "Recompensa: #REWARD#"},
        {"Orvito", 0, Language::English, 1000, "with an Orvito truck"},
        // A masculine load and places: "um", "leve-o", "no", "o".
        {"Brunex", 0, Language::Portuguese, 1000,
         "Retire um tanque de combustível no depósito de combustível da Rua Alder e leve-o até "
         "o posto de gasolina"},
        {"Brunex", 0, Language::Portuguese, 1049, "(1,0 km no total)"},
        {"Brunex", 0, Language::English, 1050, "(1.1 km in all)"},
        {"Brunex", 0, Language::English, 1000, "with a Brunex truck and a tank trailer.<br>",
         "TankTrailer"},
        {"Quillan", 0, Language::Portuguese, 1000,
         "com um caminhão Quillan e um reboque de plataforma.<br>", "FlatbedTrailer"},
        // A name no trailer has is not worded at all.
        {"Pelkan", 0, Language::English, 1000, "with a Pelkan truck.<br>", "CaravanTrailer"},
    };
    for (const auto& c : cases) {
        const Job job = MakeJob(c.truck, c.metres, c.trailer);
        // The load is picked by the truck's body, not its name, with nth choosing among the loads
        // for that body.
        const TruckBody body = TruckModelTable::kRows[static_cast<std::size_t>(job.truck)].body;
        const Cargo& cargo = CargoCatalogue::For(body, c.nth);
        const std::string text = JobTexts::Describe(job, cargo, c.language);
        EXPECT_NE(text.find(c.fragment), std::string::npos) << c.fragment << "\n in: " << text;
    }
}

TEST(JobTexts, EachJobCarriesALoadOfItsOwnThatSuitsItsTruck) {
    std::string error;
    const std::vector<Job> jobs = test::CommittedJobs(error);
    ASSERT_FALSE(jobs.empty()) << error;
    std::set<std::string> loads;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // CargoOf takes the whole list as well as the index, because which load a job gets can
        // depend on the other jobs.
        const std::string& load = JobTexts::CargoOf(jobs, i).englishLoad;
        loads.insert(load);
        // Only the tanker carries what is poured.
        const TruckBody body = TruckModelTable::kRows[static_cast<std::size_t>(jobs[i].truck)].body;
        const bool tanker = body == TruckBody::Tanker;
        // rfind with position 0 tests for a prefix. Comparing the result with tanker checks both
        // directions: a tanker must carry a tank of something, and no other body may.
        EXPECT_EQ(load.rfind("a tank of", 0) == 0, tanker) << jobs[i].id << ": " << load;
    }
    // The set drops repeats, so the sizes match only when no two jobs share a load.
    EXPECT_EQ(loads.size(), jobs.size()) << "two jobs carry one load";

    const std::vector<LanguageTexts> languages = JobTexts::Write(jobs);
    ASSERT_EQ(languages.size(), 2u);
    // The order matters here: the next test takes languages[0] as English and languages[1] as
    // Portuguese.
    EXPECT_EQ(languages[0].file, "Localization/English.json");
    EXPECT_EQ(languages[1].file, "Localization/Portuguese.json");
    for (const LanguageTexts& language : languages) {
        ASSERT_EQ(language.texts.size(), jobs.size()) << language.file;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // Texts keep the order of the jobs, which lets texts[i] be read as the wording of
            // jobs[i].
            EXPECT_EQ(language.texts[i].first, jobs[i].id) << language.file;
        }
    }
}

TEST(JobTexts, StopsAreNamedByTheirStreetsInTheirOrder) {
    std::string error;
    const std::vector<Job> jobs = test::CommittedJobs(error);
    ASSERT_FALSE(jobs.empty()) << error;
    const std::vector<LanguageTexts> languages = JobTexts::Write(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        const std::string& english = languages[0].texts[i].second;
        const std::string& portuguese = languages[1].texts[i].second;
        // The spaces around the name make it match as whole words, and from < to below makes sure
        // the pick-up is named before the delivery.
        const std::size_t from = english.find(" on " + job.pickUp.street + " ");
        const std::size_t to =
            english.find(" at " + job.delivery.street + " and " + job.delivery.crossStreet + " ");
        EXPECT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << english;
        // The fixed "da" and "a" are feminine, which suits Rua, Avenida and Estrada. A masculine
        // kind of street would need other articles, both in the texts and in these searches.
        const std::size_t de = portuguese.find(" da " + PortugueseStreets::Name(job.pickUp.street));
        const std::size_t para =
            portuguese.find(" esquina da " + PortugueseStreets::Name(job.delivery.street) +
                            " com a " + PortugueseStreets::Name(job.delivery.crossStreet) + " ");
        EXPECT_TRUE(de != std::string::npos && para != std::string::npos && de < para)
            << portuguese;
    }
}

// The last word decides: a known kind is translated and moved to the front. An ordinal in figures
// loses its ending, so "4th Avenue" becomes "Avenida 4", while one spelt out stays, as in "Avenida
// Fourth".
TEST(PortugueseStreets, TheKindGoesFirstAndTheNameStays) {
    const struct {
        const char* english;
        const char* portuguese;
    } cases[] = {
        {"Alder Street", "Rua Alder"},
        {"Harbour Road", "Estrada Harbour"},
        {"1st Avenue", "Avenida 1"},
        {"4th Avenue", "Avenida 4"},
        {"11th Avenue", "Avenida 11"},
        {"Circular Avenue", "Avenida Circular"},
        {"Old Mill Street", "Rua Old Mill"},
        {"Fourth Avenue", "Avenida Fourth"},
        // Not a kind it knows, or nothing but the kind: left alone.
        {"Broadway", "Broadway"},
        {"Street", "Street"},
        {"Roadside Lane", "Roadside Lane"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PortugueseStreets::Name(c.english), c.portuguese);
}

TEST(PortugueseStreets, EveryStreetOfTheCityHasAKindItKnows) {
    std::string error;
    const std::vector<Job> jobs = test::CommittedJobs(error);
    ASSERT_FALSE(jobs.empty()) << error;
    for (const Job& job : jobs) {
        for (const std::string& street : {job.pickUp.street, job.pickUp.crossStreet,
                                          job.delivery.street, job.delivery.crossStreet}) {
            // Name returns its input unchanged when it doesn't know the kind, so a different
            // result shows that the street was translated. A new kind of street in the chosen jobs
            // fails here.
            EXPECT_NE(PortugueseStreets::Name(street), street) << street;
        }
    }
}

TEST(LanguageFile, SetsOnlyTheGivenKeysAndKeepsTheRestAsItWas) {
    const std::string before =
        "{\n  \"list\": [\n"
        "    {\n      \"key\": \"VEGETATION\",\n      \"text\": \"Vegetação\"\n    },\n"
        "    {\n      \"key\": \"JOB_A_1\",\n      \"text\": \"old\"\n    },\n"
        "    {\n      \"key\": \"JOB_LIST\",\n      \"text\": \"Jobs\"\n    }\n"
        "  ]\n}\n";
    std::string error;
    // With no texts to set, the file must come back byte for byte, which pins the indentation and
    // the final line break.
    EXPECT_EQ(LanguageFile::WithTexts(before, {}, error), before);
    // JOB_A_1 is replaced where it stands. JOB_B_1 is new, so it goes to the end of the list,
    // after JOB_LIST and not beside the other job, with its quotes escaped.
    const std::string after =
        "{\n  \"list\": [\n"
        "    {\n      \"key\": \"VEGETATION\",\n      \"text\": \"Vegetação\"\n    },\n"
        "    {\n      \"key\": \"JOB_A_1\",\n      \"text\": \"Retire no depósito\"\n    },\n"
        "    {\n      \"key\": \"JOB_LIST\",\n      \"text\": \"Jobs\"\n    },\n"
        "    {\n      \"key\": \"JOB_B_1\",\n      \"text\": \"new \\\"one\\\"\"\n    }\n"
        "  ]\n}\n";
    EXPECT_EQ(LanguageFile::WithTexts(
                  before, {{"JOB_A_1", "Retire no depósito"}, {"JOB_B_1", "new \"one\""}}, error),
              after);
    // Neither call may leave a message behind, as both succeeded.
    EXPECT_EQ(error, "");
}

TEST(LanguageFile, WhatIsNotALanguageFileIsLeftUnwritten) {
    // The cases go from text that doesn't parse, through a missing or wrongly typed list, to
    // single entries that are wrong. In the last, \xC3 starts a two-byte character but \x28 can't
    // continue one.
    const char* cases[] = {
        "",
        "{\"list\": [",
        "[]",
        "{\"texts\": []}",
        "{\"list\": {}}",
        "{\"list\": [{\"text\": \"no key\"}]}",
        "{\"list\": [{\"key\": 7, \"text\": \"a number\"}]}",
        "{\"list\": [\"LOADING\"]}",
        "{\"list\": [{\"key\": \"A\", \"text\": \"\xC3\x28\"}]}",  // not UTF-8
    };
    for (const char* text : cases) {
        // Fresh for each case, so a message left by one can't satisfy the check of the next.
        std::string error;
        // The result is nullopt rather than an empty string, so a caller can tell a refusal from
        // text to write.
        EXPECT_EQ(LanguageFile::WithTexts(text, {{"JOB_A_1", "x"}}, error), std::nullopt) << text;
        EXPECT_NE(error.find("language file"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace game::jobgen
