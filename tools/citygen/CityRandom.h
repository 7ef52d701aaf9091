// Seeded random numbers whose sequence is the same with every compiler and standard library.
#pragma once

#include <cstdint>

namespace game::citygen {

// The standard distributions are implementation-defined, so a city drawn with them could
// differ between toolchains; this maps a splitmix64 stream by hand instead.
class CityRandom {
public:
    explicit CityRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    float Uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(Next() >> 40) / 16777216.0f;
    }
    // Uniform in [0, count); 0 when count is not positive.
    int Below(int count) {
        return count > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(count)) : 0;
    }
    bool Chance(float probability) { return Uniform(0.0f, 1.0f) < probability; }

private:
    std::uint64_t state_;
};

}  // namespace game::citygen
