// The job board's wording of every job, in each language file the game reads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CargoCatalogue.h"
#include "JobPlan.h"

namespace game::jobgen {

enum class Language { English, Portuguese };

// One language file, relative to content/resources, and its job texts keyed by job id.
struct LanguageTexts {
    std::string file;
    std::vector<std::pair<std::string, std::string>> texts;
};

class JobTexts {
public:
    // The game puts the money in place of this.
    static constexpr const char* kReward = "#REWARD#";

    // English first, then Portuguese, the jobs in their order.
    static std::vector<LanguageTexts> Write(const std::vector<Job>& jobs);

    // Each job carries the next load of its truck's body.
    static const Cargo& CargoOf(const std::vector<Job>& jobs, std::size_t index);

    // Where to load what, where to take it, how far and with which truck.
    static std::string Describe(const Job& job, const Cargo& cargo, Language language);
};

}  // namespace game::jobgen
