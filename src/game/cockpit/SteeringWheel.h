// The on-screen steering wheel of the HUD; the driving scene keeps it for the cabin's wheel.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class SteeringWheel : public platform::Behaviour {
public:
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
