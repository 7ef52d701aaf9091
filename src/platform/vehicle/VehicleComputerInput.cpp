// Copies the asked torques onto the wheels before each physics step.
#include "VehicleComputerInput.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Awake fills the wheel list only when it is empty, so a list set beforehand is kept. FixedUpdate
// then writes the same two torques to each wheel, replacing whatever was there.
void VehicleComputerInput::Awake() {
    if (!wheels.empty()) return;
    for (WheelCollider* wheel : Owner().GetComponentsInChildren<WheelCollider>(true)) {
        wheels.emplace_back(wheel);
    }
}

void VehicleComputerInput::FixedUpdate() {
    for (const Ref<WheelCollider>& ref : wheels) {
        // A reference that resolves to null is skipped, and the remaining wheels still get their
        // torques.
        if (WheelCollider* wheel = ref.Get()) {
            wheel->motorTorque = motorTorque;
            wheel->brakeTorque = brakeTorque;
        }
    }
}

LONGHAUL_REGISTER_TYPE(VehicleComputerInput) {
    type.Base<Component>()
        .Field("motorTorque", &VehicleComputerInput::motorTorque)
        .Field("brakeTorque", &VehicleComputerInput::brakeTorque)
        .Field("wheels", &VehicleComputerInput::wheels);
}

}  // namespace platform
