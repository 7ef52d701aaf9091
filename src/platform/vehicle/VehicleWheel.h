// One wheel of a vehicle and its role: steered, driven by the engine, held by the handbrake.
#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

struct VehicleWheel {
    Ref<WheelCollider> collider;
    bool steer = false;
    bool power = false;
    bool handbrake = false;
};

}  // namespace platform
