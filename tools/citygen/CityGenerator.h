// The whole generated city from one seed: the prefab text and the job places text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CityBlock.h"
#include "CityMeshes.h"

namespace game::citygen {

struct CityFiles {
    std::string city;               // World/City.json
    std::string places;             // World/CityPlaces.json
    std::vector<BlockFile> blocks;  // World/Blocks/<name>.json
    std::vector<MeshFile> meshes;   // Meshes/<name>.json
};

class CityGenerator {
public:
    // The seed of the committed city.
    static constexpr std::uint64_t kDefaultSeed = 7;
    // A block's scenery is loaded while a truck is within this of the block. The streets are
    // walled by buildings, so past the next blocks a driver sees only down the street he is on,
    // where the fog has taken most of what stands that far.
    static constexpr float kStreamingReach = 250.0f;
    static constexpr float kStreamingHeight = 40.0f;

    static CityFiles Generate(std::uint64_t seed);
};

}  // namespace game::citygen
