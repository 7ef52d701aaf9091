// Jittered sampling on a grid with a fixed hash, so the scatter is the same on every machine;
// woods grow where a slow noise is high, single trees and rocks elsewhere.
#include "TerrainVegetation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "TerrainChunks.h"
#include "TerrainShape.h"

namespace game::terrain {
namespace {

constexpr float kSpacing = 46;  // metres between candidate spots
constexpr float kCityMargin = 60;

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

float NormalY(float x, float z) {
    const float e = 6;
    const float dx = TerrainShape::Height(x + e, z) - TerrainShape::Height(x - e, z);
    const float dz = TerrainShape::Height(x, z + e) - TerrainShape::Height(x, z - e);
    return glm::normalize(glm::vec3(-dx, 2 * e, -dz)).y;
}

}  // namespace

bool TerrainVegetation::Plantable(float x, float z) {
    const float limit = TerrainShape::kCityHalf + kCityMargin;
    if (std::abs(x) < limit && std::abs(z) < limit) return false;
    if (std::max(std::abs(x), std::abs(z)) > TerrainShape::kHalfSize - 60) return false;
    if (glm::length(glm::vec2(x, z) - TerrainShape::kLakeCentre) <
        TerrainShape::kLakeRadius * 1.45f)
        return false;
    if (TerrainShape::Height(x, z) < TerrainShape::kWaterLevel + 1) return false;
    return NormalY(x, z) > 0.88f;
}

int TerrainVegetation::ChunkOf(float coordinate) {
    const float size = 2 * TerrainShape::kHalfSize / kChunksPerSide;
    const int index = static_cast<int>(std::floor((coordinate + TerrainShape::kHalfSize) / size));
    return std::clamp(index, 0, kChunksPerSide - 1);
}

Vegetation TerrainVegetation::Scatter() {
    Vegetation out;
    const int steps = static_cast<int>(2 * TerrainShape::kHalfSize / kSpacing);
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const float x = -TerrainShape::kHalfSize + (i + Hash01(i, j, 1)) * kSpacing;
            const float z = -TerrainShape::kHalfSize + (j + Hash01(i, j, 2)) * kSpacing;
            if (!Plantable(x, z)) continue;
            const float chance = Hash01(i, j, 3);
            const float wood = Woodland(x, z);
            const glm::vec3 foot(x, TerrainShape::Height(x, z), z);
            if (chance < (wood > 0.72f ? 0.55f : 0.05f)) {
                const float pick = Hash01(i, j, 4);
                // Pines up on the hills, broadleaf and birch lower down.
                const Species species = foot.y > 70 ? (pick < 0.8f ? Species::Pine : Species::Birch)
                                        : pick < 0.55f ? Species::Broadleaf
                                        : pick < 0.8f  ? Species::Pine
                                                       : Species::Birch;
                out.trees.push_back(
                    {species, foot, 0.75f + 0.6f * Hash01(i, j, 5), 360 * Hash01(i, j, 6)});
            } else if (chance > 0.972f) {
                const float s = 1.2f + 3.0f * Hash01(i, j, 7);
                out.rocks.push_back({foot + glm::vec3(0, s * 0.15f, 0),
                                     glm::vec3(s * 1.4f, s * 0.8f, s),
                                     glm::vec3(8 * Hash01(i, j, 8), 360 * Hash01(i, j, 9), 0)});
            }
        }
    }
    return out;
}

}  // namespace game::terrain
