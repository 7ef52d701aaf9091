// The drive of a computer-driven vehicle: the motor and brake torque its code asks for, written
// to its wheel colliders every physics step, apart from the player's controls.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

class VehicleComputerInput : public Component {
public:
    float motorTorque = 0;  // per wheel, N m
    float brakeTorque = 0;  // per wheel, N m; any brake wins over the motor
    // The wheels it drives; left empty, every wheel collider under its object at Awake.
    std::vector<Ref<WheelCollider>> wheels;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace platform
