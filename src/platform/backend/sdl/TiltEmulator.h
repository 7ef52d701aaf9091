// Device tilt for phone mode on a desktop: the arrow keys lean the "phone" gradually, a
// gamepad stick leans it directly, and gravity stays one g long.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class TiltEmulator {
public:
    // How fast a held arrow key leans the device, in g per second.
    static constexpr float kLeanRate = 4.0f;

    // `keys` is -1 (left held), 0 or +1 (right held); `stick` the left stick's x (-1..1).
    Vec3 Update(float keys, float stick, float realDelta);
    float Sideways() const { return sideways_; }

private:
    float sideways_ = 0;
};

}  // namespace platform
