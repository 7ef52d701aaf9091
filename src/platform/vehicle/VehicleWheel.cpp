// The reflected fields of a vehicle's wheel entry, as written in truck prefabs.
#include "VehicleWheel.h"

#include "platform/core/Reflection.h"

namespace platform {

LONGHAUL_REGISTER_RECORD(VehicleWheel) {
    type.Field("collider", &VehicleWheel::collider)
        .Field("steer", &VehicleWheel::steer)
        .Field("power", &VehicleWheel::power)
        .Field("handbrake", &VehicleWheel::handbrake);
}

}  // namespace platform
