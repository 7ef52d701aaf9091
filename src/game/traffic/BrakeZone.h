// A volume telling a computer driver the speed to slow to inside it; the game's own logic
// does not read it.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class BrakeZone : public platform::Behaviour {
public:
    float targetSpeed = 50;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
