// Command line of the terrain generator: writes the terrain prefab, its chunk meshes and looks.
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "GeneratedFile.h"
#include "TerrainPrefab.h"

// Takes the output folder from the command line, has all the texts generated in memory, then
// writes prefab, meshes and materials in turn. A failed write does not stop the later ones; it
// only turns the exit code to 1.
int main(int argc, char** argv) {
    CLI::App app{"Generates the countryside around the city"};
    std::filesystem::path out = "content/resources";
    app.add_option("--out", out,
                   "Resource folder: writes World/Terrain.json, Meshes/Terrain_*.json and "
                   "Materials/Terrain*.json")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const game::terrain::TerrainFiles files = game::terrain::TerrainPrefab::Generate();
    using game::prefab::GeneratedFile;
    bool ok = GeneratedFile::Write("longhaul_terrain", out / "World/Terrain.json", files.prefab);
    for (const auto& [name, text] : files.meshes) {
        // The write stands left of && so it still runs once ok is false.
        ok =
            GeneratedFile::Write("longhaul_terrain", out / "Meshes" / (name + ".json"), text) && ok;
    }
    for (const auto& [name, text] : files.materials) {
        ok = GeneratedFile::Write("longhaul_terrain", out / "Materials" / (name + ".json"), text) &&
             ok;
    }
    return ok ? 0 : 1;
}
