// The committed city is what its seed generates, and generation depends on the seed alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "CityGenerator.h"

namespace game::citygen {
namespace {

// Generates cities in memory and compares their text byte for byte, against the files under the
// source root and against further runs of the generator. The two readers fetch committed text by a
// name relative to the resource folder. A file that cannot be opened reads as empty text instead
// of stopping the test, so it shows up as a mismatch with the generated text.
std::string ReadResource(const std::string& name) {
    std::ifstream in(std::filesystem::path(LONGHAUL_SOURCE_DIR) / "content/resources" / name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadWorldFile(const std::string& name) { return ReadResource("World/" + name); }

TEST(CityFiles, CommittedFilesAreTheGenerationOfTheDefaultSeed) {
    const CityFiles fresh = CityGenerator::Generate(CityGenerator::kDefaultSeed);
    // Compared as flags: a failing comparison would print megabytes.
    EXPECT_TRUE(ReadWorldFile("City.json") == fresh.city)
        << "World/City.json is stale: run longhaul_citygen from the source root";
    EXPECT_TRUE(ReadWorldFile("CityPlaces.json") == fresh.places)
        << "World/CityPlaces.json is stale: run longhaul_citygen from the source root";
    // Block names are gathered from both sides, because the loop over fresh blocks alone would not
    // notice a leftover file on disk. The stem drops .json, so both sets hold bare names.
    std::set<std::string> committed;
    const auto folder =
        std::filesystem::path(LONGHAUL_SOURCE_DIR) / "content/resources/World/Blocks";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        committed.insert(entry.path().stem().string());
    }
    std::set<std::string> generated;
    for (const BlockFile& block : fresh.blocks) {
        generated.insert(block.name);
        EXPECT_TRUE(ReadWorldFile("Blocks/" + block.name + ".json") == block.text)
            << "World/Blocks/" << block.name << ".json is stale: run longhaul_citygen";
    }
    EXPECT_EQ(committed, generated) << "World/Blocks holds other blocks: run longhaul_citygen";
    for (const MeshFile& mesh : fresh.meshes) {
        EXPECT_TRUE(ReadResource("Meshes/" + mesh.name + ".json") == mesh.text)
            << "Meshes/" << mesh.name << ".json is stale: run longhaul_citygen";
    }
}

// Each call generates anew in the same process, so state carried over from an earlier run would
// also show up as a difference.
TEST(CityFiles, SameSeedSameCityOtherSeedOtherCity) {
    const CityFiles a = CityGenerator::Generate(11);
    EXPECT_TRUE(a.city == CityGenerator::Generate(11).city);
    EXPECT_TRUE(a.places == CityGenerator::Generate(11).places);
    EXPECT_FALSE(a.city == CityGenerator::Generate(12).city);
}

TEST(CityFiles, PrefabStaysSmallEnoughToLoadQuickly) {
    // The limit is 6 * 1,048,576 = 6,291,456 bytes, for the city text alone: blocks and meshes are
    // separate texts.
    EXPECT_LT(CityGenerator::Generate(CityGenerator::kDefaultSeed).city.size(), 6u << 20);
}

}  // namespace
}  // namespace game::citygen
