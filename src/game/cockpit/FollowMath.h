// The arithmetic the follow helpers share: a step's share of the way to where they want to be,
// and a rotation with some of its quaternion components held at zero.
#pragma once

#include "platform/core/Math.h"

namespace game {

struct FollowMath {
    // rate × dt, held to 0..1: a long frame after a hitch arrives, it does not overshoot.
    static float StepShare(float rate, float dt);
    // `rotation` with its x, y or z component zeroed and the rest made a unit quaternion
    // again; when nothing is left of it (a half turn about a locked axis), `previous`.
    static platform::Quat Locked(platform::Quat rotation, bool lockX, bool lockY, bool lockZ,
                                 platform::Quat previous);
};

}  // namespace game
