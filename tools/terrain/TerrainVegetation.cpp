// Jittered sampling on grids with a fixed hash, so the scatter is the same on every machine: a
// belt of copses and hedgerow trees just outside the ring road, woods and single trees further
// out where a slow noise is high, rocks on the slopes.
#include "TerrainVegetation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "TerrainChunks.h"
#include "TerrainFields.h"
#include "TerrainShape.h"

namespace game::terrain {
namespace {

constexpr float kBeltSpacing = 19;  // metres between candidate spots in the belt
constexpr float kSpacing = 46;      // ... further out
constexpr float kRockSpacing = 38;
// Trees keep this far from the ring road: its verge and the view along it stay open.
constexpr float kRoadMargin = 62;
constexpr float kBeltWidth = 340;  // the belt beyond that margin
constexpr float kEdgeLine = 120;   // from the road: the strip before the fields

float Hash01(int x, int z, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x27d4eb2du ^
                      static_cast<std::uint32_t>(z) * 0x165667b1u ^ salt * 0x9e3779b9u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// Woods: smooth, large patches.
float Woodland(float x, float z) {
    const float a = std::sin(x / 310 + 1.3f) * std::cos(z / 270 - 0.4f);
    const float b = std::sin((x + z) / 520 + 2.1f);
    return 0.5f + 0.35f * a + 0.15f * b;
}

// Copses in the belt: smaller patches than the woods, close together.
float Copses(float x, float z) {
    return 0.5f + 0.3f * std::sin(x / 61 + 0.5f) * std::cos(z / 53 + 1.1f) +
           0.2f * std::sin((x - z) / 97);
}

float RoadDistance(float x, float z) {
    return std::max(std::abs(x), std::abs(z)) - TerrainShape::kRingRoadEdge;
}

// No tree stands in a crop: on rough grass, pasture and worn ground only.
bool OffTheCrops(float x, float z) {
    const Ground cover = TerrainShape::CoverAt(x, z, TerrainShape::Normal(x, z, 6).y);
    return cover == Ground::Grass || cover == Ground::Dirt;
}

float SizeOf(int i, int j) { return 0.75f + 0.6f * Hash01(i, j, 5); }

Tree MakeTree(glm::vec3 foot, float pick, float size, float turn) {
    // Pines up on the hills, broadleaf and birch lower down.
    const Species species = foot.y > 70    ? (pick < 0.8f ? Species::Pine : Species::Birch)
                            : pick < 0.55f ? Species::Broadleaf
                            : pick < 0.8f  ? Species::Pine
                                           : Species::Birch;
    return {species, foot, size, turn};
}

glm::vec3 OnGround(float x, float z) { return {x, TerrainShape::Height(x, z), z}; }

void ScatterBelt(Vegetation& out) {
    const float outer = TerrainShape::kRingRoadEdge + kRoadMargin + kBeltWidth;
    const int steps = static_cast<int>(2 * outer / kBeltSpacing);
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const float x = -outer + (i + Hash01(i, j, 11)) * kBeltSpacing;
            const float z = -outer + (j + Hash01(i, j, 12)) * kBeltSpacing;
            const float fromRoad = RoadDistance(x, z);
            if (fromRoad > kRoadMargin + kBeltWidth || !TerrainVegetation::Plantable(x, z))
                continue;
            // A near-unbroken line of trees along the city's edge, before the fields start,
            // then copses thinning out towards the hills.
            const float threshold = fromRoad < kEdgeLine
                                        ? 0.34f
                                        : 0.48f + 0.14f * (fromRoad - kRoadMargin) / kBeltWidth;
            if (Copses(x, z) < threshold || Hash01(i, j, 13) > 0.75f || !OffTheCrops(x, z))
                continue;
            out.trees.push_back(
                MakeTree(OnGround(x, z), Hash01(i, j, 14), SizeOf(i, j), 360 * Hash01(i, j, 6)));
        }
    }
}

// Now and then a tree grows out of a hedge.
void ScatterHedgerows(Vegetation& out) {
    int n = 0;
    for (const Hedge& hedge : TerrainFields::Hedges()) {
        ++n;
        if (Hash01(n, 0, 21) > 0.22f) continue;
        const glm::vec3 foot = hedge.start + (hedge.end - hedge.start) * Hash01(n, 1, 22);
        if (!TerrainVegetation::Plantable(foot.x, foot.z)) continue;
        const float pick = Hash01(n, 2, 23) * 0.55f;  // broadleaf along the fields
        out.trees.push_back(
            MakeTree(foot, pick, 1 + 0.4f * Hash01(n, 3, 24), 360 * Hash01(n, 4, 25)));
    }
}

void ScatterCountryside(Vegetation& out) {
    const int steps = static_cast<int>(2 * TerrainShape::kHalfSize / kSpacing);
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const float x = -TerrainShape::kHalfSize + (i + Hash01(i, j, 1)) * kSpacing;
            const float z = -TerrainShape::kHalfSize + (j + Hash01(i, j, 2)) * kSpacing;
            if (RoadDistance(x, z) <= kRoadMargin + kBeltWidth ||
                !TerrainVegetation::Plantable(x, z))
                continue;
            const float chance = Hash01(i, j, 3);
            if (chance < (Woodland(x, z) > 0.66f ? 0.5f : 0.04f) && OffTheCrops(x, z))
                out.trees.push_back(
                    MakeTree(OnGround(x, z), Hash01(i, j, 4), SizeOf(i, j), 360 * Hash01(i, j, 6)));
        }
    }
}

// Boulders where the ground is steep or the grass is rough, a few together.
void ScatterRocks(Vegetation& out) {
    const int steps = static_cast<int>(2 * TerrainShape::kHalfSize / kRockSpacing);
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const float x = -TerrainShape::kHalfSize + (i + Hash01(i, j, 31)) * kRockSpacing;
            const float z = -TerrainShape::kHalfSize + (j + Hash01(i, j, 32)) * kRockSpacing;
            if (RoadDistance(x, z) < kRoadMargin ||
                std::max(std::abs(x), std::abs(z)) > TerrainShape::kHalfSize - 60 ||
                TerrainShape::UnderWater(x, z))
                continue;
            const float up = TerrainShape::Normal(x, z, 6).y;
            const float chance = up < 0.9f ? 0.14f : 0.006f;
            if (Hash01(i, j, 33) > chance || TerrainFields::CropAt(x, z, up)) continue;
            const int count = 1 + static_cast<int>(3 * Hash01(i, j, 34));
            for (int k = 0; k < count; ++k) {
                const float s = 1.2f + 3.0f * Hash01(i, j, 40 + k);
                const float rx = x + 5 * (Hash01(i, j, 50 + k) - 0.5f) * k;
                const float rz = z + 5 * (Hash01(i, j, 60 + k) - 0.5f) * k;
                out.rocks.push_back(
                    {OnGround(rx, rz) + glm::vec3(0, s * 0.15f, 0),
                     glm::vec3(s * 1.4f, s * 0.8f, s),
                     glm::vec3(8 * Hash01(i, j, 70 + k), 360 * Hash01(i, j, 9), 0)});
            }
        }
    }
}

}  // namespace

bool TerrainVegetation::Plantable(float x, float z) {
    if (RoadDistance(x, z) < kRoadMargin) return false;
    if (std::max(std::abs(x), std::abs(z)) > TerrainShape::kHalfSize - 60) return false;
    // The beach stays open.
    if (TerrainShape::LakeDistance(x, z) < TerrainShape::kLakeRadius + 100) return false;
    if (TerrainShape::Height(x, z) < TerrainShape::kWaterLevel + 1 &&
        TerrainShape::OutsideCity(x, z) > 0)
        return false;
    return TerrainShape::Normal(x, z, 6).y > 0.88f;
}

int TerrainVegetation::ChunkOf(float coordinate) {
    const float size = 2 * TerrainShape::kHalfSize / kChunksPerSide;
    const int index = static_cast<int>(std::floor((coordinate + TerrainShape::kHalfSize) / size));
    return std::clamp(index, 0, kChunksPerSide - 1);
}

Vegetation TerrainVegetation::Scatter() {
    Vegetation out;
    ScatterBelt(out);
    ScatterHedgerows(out);
    ScatterCountryside(out);
    ScatterRocks(out);
    return out;
}

}  // namespace game::terrain
