// Command line of the city generator: writes the city prefab and its job places.
#include <cstdint>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "CityGenerator.h"
#include "GeneratedFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Generates the city of the driving scene"};
    std::uint64_t seed = game::citygen::CityGenerator::kDefaultSeed;
    std::filesystem::path outDir = "content/resources/World";
    app.add_option("--seed", seed, "Seed of the city")->capture_default_str();
    app.add_option("--out-dir", outDir, "Folder for City.json and CityPlaces.json")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "longhaul_citygen: cannot create " << outDir << ": " << error.message()
                  << '\n';
        return 1;
    }
    const game::citygen::CityFiles files = game::citygen::CityGenerator::Generate(seed);
    using game::prefab::GeneratedFile;
    const bool ok =
        GeneratedFile::Write("longhaul_citygen", outDir / "City.json", files.city) &&
        GeneratedFile::Write("longhaul_citygen", outDir / "CityPlaces.json", files.places);
    return ok ? 0 : 1;
}
