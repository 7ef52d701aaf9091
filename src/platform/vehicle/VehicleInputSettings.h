// Input settings shared by every vehicle: pedal rise and fall rates, tilt sensitivity, the
// steering source and the controller type.
#pragma once

namespace platform {

enum class SteeringSource { Wheel = 0, Tilt = 1 };
enum class VehicleControllerType { Keyboard = 0, Mobile = 1 };

struct VehicleInputSettings {
    static float sensitivity;      // pedal rise per second while held
    static float gravity;          // pedal fall per second after release
    static float tiltSensitivity;  // steering per unit of sideways device acceleration
    static SteeringSource steeringSource;
    static VehicleControllerType controllerType;

    // Back to the shipped values (tests and a fresh run).
    static void Reset();
};

}  // namespace platform
