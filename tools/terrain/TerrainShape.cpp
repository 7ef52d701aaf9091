// Heights from smooth value noise over a few octaves, shaped by masks around the city, the
// lake and the border.
#include "TerrainShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <glm/geometric.hpp>

#include "TerrainFields.h"

namespace game::terrain {
namespace {

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A fixed hash of a lattice point to 0..1, the same on every platform.
float Lattice(int x, int z, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(z) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float ValueNoise(float x, float z, std::uint32_t seed) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    const float tx = Smooth(0, 1, x - fx), tz = Smooth(0, 1, z - fz);
    const float a = Lattice(ix, iz, seed), b = Lattice(ix + 1, iz, seed);
    const float c = Lattice(ix, iz + 1, seed), d = Lattice(ix + 1, iz + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

// 0..1, broad shapes first.
float Hills(float x, float z) {
    float sum = 0, weight = 0, amplitude = 1, scale = 1.0f / 700;
    for (std::uint32_t octave = 0; octave < 4; ++octave) {
        sum += amplitude * ValueNoise(x * scale, z * scale, octave + 7);
        weight += amplitude;
        amplitude *= 0.45f;
        scale *= 2.1f;
    }
    return sum / weight;
}

}  // namespace

float TerrainShape::LakeDistance(float x, float z) {
    // A little wobble keeps the shore from being a circle.
    const glm::vec2 d = glm::vec2(x, z) - kLakeCentre;
    const float angle = std::atan2(d.y, d.x);
    const float wobble = 1 + 0.12f * std::sin(3 * angle + 0.7f) + 0.07f * std::sin(5 * angle);
    return glm::length(d) / wobble;
}

float TerrainShape::OutsideCity(float x, float z) {
    return std::max(std::max(std::abs(x), std::abs(z)) - kCityHalf, 0.0f);
}

glm::vec3 TerrainShape::Normal(float x, float z, float step) {
    const float dx = Height(x + step, z) - Height(x - step, z);
    const float dz = Height(x, z + step) - Height(x, z - step);
    return glm::normalize(glm::vec3(-dx, 2 * step, -dz));
}

float TerrainShape::Height(float x, float z) {
    const float square = std::max(std::abs(x), std::abs(z));
    if (square <= kCityHalf) return kCityGround;
    const float outside = square - kCityHalf;
    // Fields first, then hills from about 1.1 km, their foot wandering so they do not run
    // parallel to the ring road.
    const float rise =
        0.015f * outside * (1 - Smooth(200, 700, outside)) + 6 * Smooth(200, 700, outside);
    const float foot = 130 + 110 * Hills(x * 1.9f + 900, z * 1.9f);
    const float hills = (40 + 110 * Hills(x, z)) * Smooth(foot, foot + 330, outside);
    const float lake = LakeDistance(x, z);
    const float awayFromLake = Smooth(kLakeRadius + 60, kLakeRadius + 380, lake);
    float h =
        kCityGround + rise * Smooth(kLakeRadius, kLakeRadius + 200, lake) + hills * awayFromLake;
    // A wide beach just above the water, then the bowl down to its bottom.
    const float shore = kWaterLevel + 1.5f * Smooth(kLakeRadius - 10, kLakeRadius + 120, lake);
    if (lake < kLakeRadius + 120)
        h = std::max(std::min(h, shore + hills * awayFromLake), kCityGround);
    if (lake < kLakeRadius) {
        const float depth = Smooth(kLakeRadius, kLakeRadius * 0.55f, lake);
        h = kWaterLevel - 0.6f - (kWaterLevel - 0.6f - kLakeBottom) * depth;
    }
    // The rim: steep ridges nobody drives over.
    const float rim = Smooth(kHalfSize - 650, kHalfSize - 120, square);
    return h + rim * rim * (180 + 60 * Hills(x * 1.7f, z * 1.7f));
}

bool TerrainShape::UnderWater(float x, float z) {
    return LakeDistance(x, z) < kLakeRadius + 20 && Height(x, z) < kWaterLevel;
}

Ground TerrainShape::CoverAt(float x, float z, float normalY) {
    if (normalY < 0.72f) return Ground::Rock;
    const float h = Height(x, z);
    if (LakeDistance(x, z) < kLakeRadius + 90 && h < kWaterLevel + 2.2f) return Ground::Sand;
    if (normalY < 0.86f) return Ground::Dirt;
    if (const std::optional<Ground> crop = TerrainFields::CropAt(x, z, normalY)) return *crop;
    // Worn patches in the rough grass.
    if (Hills(x * 3.1f + 500, z * 3.1f) > 0.7f) return Ground::Dirt;
    return Ground::Grass;
}

}  // namespace game::terrain
