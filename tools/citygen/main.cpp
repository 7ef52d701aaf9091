// Command line of the city generator: writes the city prefab and its job places.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "CityGenerator.h"
#include "GeneratedFile.h"

// Builds the whole city in memory from one seed, then writes the results to disk in order: city
// and places first, then the blocks, then the meshes. One flag carries success through all the
// writes, and its value decides the exit code.
int main(int argc, char** argv) {
    CLI::App app{"Generates the city of the driving scene"};
    std::uint64_t seed = game::citygen::CityGenerator::kDefaultSeed;
    std::filesystem::path outDir = "content/resources/World";
    app.add_option("--seed", seed, "Seed of the city")->capture_default_str();
    app.add_option("--out-dir", outDir,
                   "Folder for City.json, CityPlaces.json and Blocks/ (the meshes go beside it, in "
                   "Meshes/)")
        ->capture_default_str();
    // On bad arguments or --help this macro returns from main with the parser's exit code, before
    // the disk is touched.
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
    bool ok = GeneratedFile::Write("longhaul_citygen", outDir / "City.json", files.city) &&
              GeneratedFile::Write("longhaul_citygen", outDir / "CityPlaces.json", files.places);
    // Blocks of an earlier city that this one no longer has would be loaded by nothing.
    const std::filesystem::path blocks = outDir / "Blocks";
    // Clearing comes before the block writes, so it cannot delete a block just written. If the
    // folder cannot be opened, the error overload gives an end iterator and the loop does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(blocks, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Block_") && entry.path().extension() == ".json") {
            std::filesystem::remove(entry.path(), error);
        }
    }
    for (const game::citygen::BlockFile& block : files.blocks) {
        // After the first failed write, the short circuit skips every later one.
        ok = ok &&
             GeneratedFile::Write("longhaul_citygen", blocks / (block.name + ".json"), block.text);
    }
    // The default content/resources/World becomes content/resources/Meshes.
    const std::filesystem::path meshes = (outDir / "..").lexically_normal() / "Meshes";
    for (const game::citygen::MeshFile& mesh : files.meshes) {
        ok = ok &&
             GeneratedFile::Write("longhaul_citygen", meshes / (mesh.name + ".json"), mesh.text);
    }
    return ok ? 0 : 1;
}
