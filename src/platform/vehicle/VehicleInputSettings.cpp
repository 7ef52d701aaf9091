// The shared vehicle input settings and their reflected names.
#include "VehicleInputSettings.h"

#include "platform/core/Reflection.h"

namespace platform {

// Holds one process-wide set of input settings, which VehicleController reads for tilt steering on
// each player-driven step, so a change reaches every such vehicle at its next step.
float VehicleInputSettings::sensitivity = 3;
float VehicleInputSettings::gravity = 5;
float VehicleInputSettings::tiltSensitivity = 2;
SteeringSource VehicleInputSettings::steeringSource = SteeringSource::Wheel;
VehicleControllerType VehicleInputSettings::controllerType = VehicleControllerType::Mobile;

// Repeats the initial values above; change both together, or a reset run will differ from a fresh
// one.
void VehicleInputSettings::Reset() {
    sensitivity = 3;
    gravity = 5;
    tiltSensitivity = 2;
    steeringSource = SteeringSource::Wheel;
    controllerType = VehicleControllerType::Mobile;
}

// Registered as statics, so they are reached by type name without an instance.
LONGHAUL_REGISTER_TYPE(VehicleInputSettings) {
    type.Static("sensitivity", &VehicleInputSettings::sensitivity)
        .Static("gravity", &VehicleInputSettings::gravity)
        .Static("tiltSensitivity", &VehicleInputSettings::tiltSensitivity)
        .Static("steeringSource", &VehicleInputSettings::steeringSource)
        .Static("controllerType", &VehicleInputSettings::controllerType)
        .StaticOperation("Reset", &VehicleInputSettings::Reset);
}

}  // namespace platform
