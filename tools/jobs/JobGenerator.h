// Turns the city's job places into the files of the default world's jobs.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game::jobgen {

// File names relative to content/resources, and their text.
struct JobFiles {
    std::vector<std::pair<std::string, std::string>> files;
    std::string error;  // set, with no files, when the places could not be used
};

class JobGenerator {
public:
    static constexpr const char* kPlacesFile = "World/CityPlaces.json";

    // World/Jobs.json, Jobs/SceneMissions.json and Jobs/Cargo<Model>.json.
    static JobFiles Generate(const std::string& placesText);
};

}  // namespace game::jobgen
