// Leaning toward the key target at a fixed rate, or following the stick outright.
#include "TiltEmulator.h"

#include <algorithm>
#include <cmath>

namespace platform {

Vec3 TiltEmulator::Update(float keys, float stick, float realDelta) {
    if (stick != 0) {
        sideways_ = std::clamp(stick, -1.0f, 1.0f);
    } else {
        const float target = std::clamp(keys, -1.0f, 1.0f);
        const float step = kLeanRate * std::max(realDelta, 0.0f);
        sideways_ += std::clamp(target - sideways_, -step, step);
    }
    // Lying face up the device reads (0, 0, -1); leaning moves gravity into x.
    return Vec3(sideways_, 0.0f, -std::sqrt(1.0f - sideways_ * sideways_));
}

}  // namespace platform
