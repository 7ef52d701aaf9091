// What the determinism test records of a drive each second, and the hash of a whole drive over the
// exact bits of every value.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace longhaul_test {

struct DriveSample {
    platform::Vec3 position;
    platform::Vec3 eulerAngles;
    float speed = 0;  // km/h
    std::int32_t cash = 0;
};

// FNV-1a over the bit patterns, so a difference in the last bit of a float shows.
std::uint64_t HashDrive(const std::vector<DriveSample>& samples);
// The same over points, for where the traffic's cars were.
std::uint64_t HashPoints(std::span<const platform::Vec3> points);

}  // namespace longhaul_test
