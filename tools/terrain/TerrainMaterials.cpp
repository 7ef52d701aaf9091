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
    std::array<float, 3> tint;  // multiplies the texture; above 1 brightens it
    // Metres one repeat of the texture covers along u and v. A field's texture is stretched
    // along its rows, which reads as furrows or lines of crop.
    std::array<float, 2> tileMetres;
    bool boxUvs = false;  // for scaled cubes: uvs in metres from the box
};

// The grass nearest the city is white-tinted with 8 m tiles, like the city's own ground slab
// (CityGrass), so the seam at the city's edge does not show.
constexpr LookData kLooks[] = {
    {Look::Grass, "TerrainGrass", "Textures/World/Grass", {1, 1, 1}, {8, 8}},
    {Look::Meadow, "TerrainMeadow", "Textures/World/Grass", {1.35f, 1.3f, 0.75f}, {16, 16}},
    {Look::Wheat, "TerrainWheat", "Textures/World/Sand", {0.98f, 0.86f, 0.52f}, {4, 64}},
    {Look::Ploughed, "TerrainPloughed", "Textures/World/Dirt", {0.95f, 0.8f, 0.62f}, {2, 32}},
    {Look::Dirt, "TerrainDirt", "Textures/World/Dirt", {0.9f, 0.8f, 0.64f}, {8, 8}},
    {Look::Rock, "TerrainRock", "Textures/World/Rock", {0.8f, 0.78f, 0.74f}, {16, 16}},
    {Look::Sand, "TerrainSand", "Textures/World/Sand", {1.05f, 1, 0.86f}, {8, 8}},
    {Look::Water, "TerrainWater", "Textures/World/Water", {0.55f, 0.75f, 0.8f}, {16, 16}},
    {Look::Bark, "TerrainBark", "Textures/World/TreeBark", {0.45f, 0.36f, 0.28f}, {2, 2}},
    {Look::Leaves, "TerrainLeaves", "Textures/World/Leaves", {0.36f, 0.56f, 0.26f}, {4, 4}},
    {Look::LeavesDark,
     "TerrainLeavesDark",
     "Textures/World/LeavesDark",
     {0.2f, 0.4f, 0.24f},
     {4, 4}},
    {Look::LeavesBirch, "TerrainLeavesBirch", "Textures/World/Leaves", {0.55f, 0.7f, 0.3f}, {4, 4}},
    {Look::Stone, "TerrainStone", "Textures/World/Rock", {0.6f, 0.58f, 0.55f}, {4, 4}},
    {Look::Hedge, "TerrainHedge", "Textures/World/Hedge", {0.85f, 0.95f, 0.8f}, {4, 4}, true},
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
        // Tiles are powers of two: the scales are exact.
        prefab::Json material = {{"shader", "Legacy Shaders/Diffuse"},
                                 {"color", {Tidy(d.tint[0]), Tidy(d.tint[1]), Tidy(d.tint[2]), 1}},
                                 {"mainTexture", d.texture},
                                 {"textureScale", {1.0 / d.tileMetres[0], 1.0 / d.tileMetres[1]}}};
        if (d.boxUvs) material["uvMode"] = "Box";
        files.emplace_back(d.name, material.dump() + "\n");
    }
    return files;
}

}  // namespace game::terrain
