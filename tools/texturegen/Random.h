// A small seeded random stream whose numbers are the same on every machine and library, so the
// drawn textures are byte-for-byte reproducible.
#pragma once

#include <cstdint>

namespace texturegen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Below(int n) { return static_cast<int>(Unit() * n); }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t state_;
};

// A hash of integer coordinates to [0, 1): per-pixel grain without a stream to keep in order.
inline double HashUnit(std::uint64_t seed, int x, int y) {
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                      static_cast<std::uint32_t>(y);
    return Random(h).Unit();
}

}  // namespace texturegen
