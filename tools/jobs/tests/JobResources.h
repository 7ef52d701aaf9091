// Reads the committed resources the job tests check.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "JobPlan.h"

namespace game::jobgen::test {

inline std::filesystem::path ResourcesDir() {
    return std::filesystem::path(LONGHAUL_SOURCE_DIR) / "content/resources";
}

inline std::string ReadResource(const std::string& name) {
    std::ifstream in(ResourcesDir() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Null when the file is missing or is not JSON, so a check fails instead of throwing.
inline nlohmann::ordered_json ReadResourceJson(const std::string& name) {
    auto json = nlohmann::ordered_json::parse(ReadResource(name), nullptr, false);
    return json.is_discarded() ? nlohmann::ordered_json() : json;
}

// The jobs the generator chooses from the committed city; empty, with a reason, when it can't.
inline std::vector<Job> CommittedJobs(std::string& error) {
    const std::optional<RoadRoutes> roads =
        RoadRoutes::FromCity(ReadResource("World/City.json"), error);
    if (!roads) return {};
    return JobPlan::Choose(ReadResource("World/CityPlaces.json"), *roads, error);
}

}  // namespace game::jobgen::test
