// The camera rig that follows the player's truck; the driving scene holds a reference to it.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class VehicleCameraController : public platform::Behaviour {
public:
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
