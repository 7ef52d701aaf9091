// The exponential ease-out.
#include "Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Tween::EaseOutExpo(float t) {
    // The formula gives only 1 - 2^-10, about 0.999, at t = 1, so the end is returned outright.
    if (t >= 1.0f) return 1.0f;
    if (t <= 0.0f) return 0.0f;
    return 1.0f - std::exp2(-10.0f * t);
}

Vec2 Tween::Advance(float dt) {
    elapsed_ = std::min(elapsed_ + std::max(dt, 0.0f), std::max(seconds_, 0.0f));
    return Value();
}

Vec2 Tween::Value() const {
    // Checked first, which also keeps a zero duration from being divided by.
    if (Finished()) return to_;
    return from_ + (to_ - from_) * EaseOutExpo(elapsed_ / seconds_);
}

}  // namespace platform
