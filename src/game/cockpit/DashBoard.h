// The HUD instrument panel; for now the home of the two values other systems share: the
// truck's speed and the speed limit in force.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class DashBoard : public platform::Behaviour {
public:
    // km/h, never negative.
    static float speedoMeterVelo;
    // km/h; set by the speed-limit zones and kept across visits to the driving scene.
    static float currentSpeedLimit;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
