// The table of the countryside's textures, tints and tile sizes.
#include "TerrainMaterials.h"

#include <array>
#include <cmath>

#include "PrefabObject.h"

namespace game::terrain {
namespace {

struct LookData {
    Look look;
    const char* name;
    const char* texture;
    std::array<float, 3> tint;  // multiplies the texture
    float tileMetres;
};

constexpr LookData kLooks[] = {
    {Look::Grass, "TerrainGrass", "Textures/World/Grass", {0.52f, 0.7f, 0.36f}, 8},
    {Look::Dirt, "TerrainDirt", "Textures/World/Dirt", {0.62f, 0.52f, 0.38f}, 8},
    {Look::Rock, "TerrainRock", "Textures/World/Rock", {0.58f, 0.56f, 0.53f}, 16},
    {Look::Sand, "TerrainSand", "Textures/World/Sand", {0.9f, 0.83f, 0.62f}, 8},
    {Look::Water, "TerrainWater", "Textures/World/Water", {0.55f, 0.75f, 0.8f}, 16},
    {Look::Bark, "TerrainBark", "Textures/World/TreeBark", {0.45f, 0.36f, 0.28f}, 2},
    {Look::Leaves, "TerrainLeaves", "Textures/World/Leaves", {0.36f, 0.56f, 0.26f}, 4},
    {Look::LeavesDark, "TerrainLeavesDark", "Textures/World/LeavesDark", {0.2f, 0.4f, 0.24f}, 4},
    {Look::LeavesBirch, "TerrainLeavesBirch", "Textures/World/Leaves", {0.55f, 0.7f, 0.3f}, 4},
    {Look::Stone, "TerrainStone", "Textures/World/Rock", {0.6f, 0.58f, 0.55f}, 4},
};

const LookData& DataOf(Look look) {
    for (const LookData& d : kLooks) {
        if (d.look == look) return d;
    }
    return kLooks[0];
}

// Three decimals, so the files show the tints as they are written here.
double Tidy(float value) { return std::round(static_cast<double>(value) * 1000) / 1000; }

}  // namespace

std::string TerrainMaterials::NameOf(Look look) { return DataOf(look).name; }

std::vector<std::pair<std::string, std::string>> TerrainMaterials::Files() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const LookData& d : kLooks) {
        const double scale = 1.0 / d.tileMetres;  // tiles are powers of two: exact
        const prefab::Json material = {
            {"shader", "Legacy Shaders/Diffuse"},
            {"color", {Tidy(d.tint[0]), Tidy(d.tint[1]), Tidy(d.tint[2]), 1}},
            {"mainTexture", d.texture},
            {"textureScale", {scale, scale}}};
        files.emplace_back(d.name, material.dump() + "\n");
    }
    return files;
}

}  // namespace game::terrain
