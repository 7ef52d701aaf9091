// The player's control values and their reflected names, so the console can drive too.
#include "VehiclePlayerInput.h"

#include "platform/core/Reflection.h"

namespace platform {

// Keeps one shared set of control values that player-driven vehicles copy in their fixed step.
// Nothing is clamped here; VehicleController limits its own copies.
float VehiclePlayerInput::throttle = 0;
float VehiclePlayerInput::brake = 0;
float VehiclePlayerInput::steer = 0;
float VehiclePlayerInput::handbrake = 0;
float VehiclePlayerInput::boost = 1;
bool VehiclePlayerInput::heldByBot = false;

// Boost goes back to 1, not 0, because it multiplies engine torque. Clearing heldByBot also ends
// the bot's hold on the values.
void VehiclePlayerInput::Reset() {
    throttle = brake = steer = handbrake = 0;
    boost = 1;
    heldByBot = false;
}

LONGHAUL_REGISTER_TYPE(VehiclePlayerInput) {
    type.Static("throttle", &VehiclePlayerInput::throttle)
        .Static("brake", &VehiclePlayerInput::brake)
        .Static("steer", &VehiclePlayerInput::steer)
        .Static("handbrake", &VehiclePlayerInput::handbrake)
        .Static("boost", &VehiclePlayerInput::boost)
        .Static("heldByBot", &VehiclePlayerInput::heldByBot)
        .StaticOperation("Reset", &VehiclePlayerInput::Reset);
}

}  // namespace platform
