// The drive's hash: 64-bit FNV-1a over each sample's floats and cash as stored.
#include "DriveSample.h"

#include <bit>

namespace longhaul_test {
namespace {

// Folds a recorded run into one number. Both hash functions start from the same basis and carry
// one running value through Mix, so the order of the samples counts as well as their contents, and
// empty input gives the basis itself.
constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) {
        // Shifting takes the low byte first whatever the machine's own byte order: 0x01020304 goes
        // in as 04, 03, 02, 01.
        hash ^= (word >> (8 * byte)) & 0xffu;
        hash *= kPrime;
    }
}

}  // namespace

std::uint64_t HashDrive(const std::vector<DriveSample>& samples) {
    std::uint64_t hash = kOffsetBasis;
    for (const DriveSample& s : samples) {
        for (float f : {s.position.x, s.position.y, s.position.z, s.eulerAngles.x, s.eulerAngles.y,
                        s.eulerAngles.z, s.speed}) {
            Mix(hash, std::bit_cast<std::uint32_t>(f));
        }
        Mix(hash, static_cast<std::uint32_t>(s.cash));
    }
    return hash;
}

std::uint64_t HashPoints(std::span<const platform::Vec3> points) {
    std::uint64_t hash = kOffsetBasis;
    for (const platform::Vec3& p : points) {
        for (float f : {p.x, p.y, p.z}) Mix(hash, std::bit_cast<std::uint32_t>(f));
    }
    return hash;
}

}  // namespace longhaul_test
