// Turns the city's job places into the files of the default world's jobs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "JobTexts.h"

namespace game::jobgen {

// File names relative to content/resources, and their text.
struct JobFiles {
    std::vector<std::pair<std::string, std::string>> files;
    // The job texts, merged into the language files when they are written (LanguageFile),
    // since those hold every other text of the game too.
    std::vector<LanguageTexts> languages;
    std::string error;  // set, with no files, when the places could not be used
};

class JobGenerator {
public:
    static constexpr const char* kPlacesFile = "World/CityPlaces.json";
    // The city prefab, for its roads.
    static constexpr const char* kCityFile = "World/City.json";

    // World/Jobs.json, Jobs/SceneMissions.json, Jobs/Cargo<Model>.json and the job texts.
    static JobFiles Generate(const std::string& placesText, const std::string& cityText);
};

}  // namespace game::jobgen
