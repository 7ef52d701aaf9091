// A 2D value moving from one point to another over a time with an exponential ease-out:
// fast at first, settling gently on the end point.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Tween {
public:
    Tween(Vec2 from, Vec2 to, float seconds) : from_(from), to_(to), seconds_(seconds) {}

    // The ease-out curve over 0..1; exactly 1 at the end.
    static float EaseOutExpo(float t);

    // Moves on by `dt` seconds and returns the new value.
    Vec2 Advance(float dt);
    Vec2 Value() const;
    bool Finished() const { return elapsed_ >= seconds_; }

private:
    Vec2 from_;
    Vec2 to_;
    float seconds_;
    float elapsed_ = 0.0f;
};

}  // namespace platform
