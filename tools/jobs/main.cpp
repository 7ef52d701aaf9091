// Command line of the job generator: reads the city's job places, writes the jobs' files and
// their texts into the language files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "GeneratedFile.h"
#include "JobGenerator.h"
#include "LanguageFile.h"

namespace {

// Reports its own failure on the error stream, so callers only have to stop. Binary mode keeps the
// line endings as they are on disk.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        std::cerr << "longhaul_jobgen: cannot read " << path << '\n';
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    return game::prefab::GeneratedFile::Write("longhaul_jobgen", path, text);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the jobs of the driving scene, the trucks' cargo lists and the job texts"};
    // A relative default, so without the option the tool has to be started from the folder that
    // holds content.
    std::filesystem::path resources = "content/resources";
    app.add_option("--resources", resources, "The resources folder to read from and write into")
        ->capture_default_str();
    // The macro returns from main by itself on a bad argument or a request for help, before any
    // file is touched.
    CLI11_PARSE(app, argc, argv);

    const auto placesPath = resources / game::jobgen::JobGenerator::kPlacesFile;
    const std::optional<std::string> places = ReadFile(placesPath);
    if (!places) return 1;
    const auto cityPath = resources / game::jobgen::JobGenerator::kCityFile;
    const std::optional<std::string> city = ReadFile(cityPath);
    if (!city) return 1;
    // Everything is generated in memory from the two inputs first, so an error here leaves the
    // resources unchanged.
    const game::jobgen::JobFiles files = game::jobgen::JobGenerator::Generate(*places, *city);
    if (!files.error.empty()) {
        std::cerr << "longhaul_jobgen: " << placesPath << ", " << cityPath << ": " << files.error
                  << '\n';
        return 1;
    }
    // Stops at the first failed write. Files written before it stay, so a failed run can leave a
    // mix of new and old files.
    for (const auto& [name, text] : files.files) {
        if (!WriteFile(resources / name, text)) return 1;
    }
    // Read just before writing: other texts of the file may have changed meanwhile.
    for (const game::jobgen::LanguageTexts& language : files.languages) {
        const auto path = resources / language.file;
        const std::optional<std::string> current = ReadFile(path);
        if (!current) return 1;
        std::string error;
        // Merges into the text just read, so entries with other keys survive. A file that can't be
        // merged is left as it was, but the job files and any earlier language are already written
        // by then.
        const std::optional<std::string> merged =
            game::jobgen::LanguageFile::WithTexts(*current, language.texts, error);
        if (!merged) {
            std::cerr << "longhaul_jobgen: " << path << ": " << error << '\n';
            return 1;
        }
        if (!WriteFile(path, *merged)) return 1;
    }
    return 0;
}
