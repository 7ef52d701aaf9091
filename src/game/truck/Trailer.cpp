// The trailer's body setup and the wheels that follow the suspension and roll with it.
#include "Trailer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace game {

// Prepares the trailer's body once and then keeps its visible wheels on their colliders. Start
// places the centre of mass and warns when there are fewer colliders than wheels; FixedUpdate then
// copies each collider's pose to the wheel at the same index.
void Trailer::Start() {
    SetupCenterOfMass();
    if (listOfWheelColliders.size() < listOfWheels.size()) {
        platform::Log::Warning("trailer '", Owner().name, "' has ", listOfWheels.size(),
                               " wheels but ", listOfWheelColliders.size(),
                               " wheel colliders; the others stay put");
    }
}

void Trailer::SetupCenterOfMass() {
    // Without a body or a marker the centre of mass is left as it was.
    if (!localBody || !centerOfMass) return;
    // In the body's space, so a marker inside a group lands where it is shown.
    localBody->centerOfMass =
        localBody->Owner().transform.InverseTransformPoint(centerOfMass->transform.Position());
}

void Trailer::FixedUpdate() {
    // The shorter list sets the count: six wheels with four colliders move the first four, and
    // surplus colliders are ignored.
    const size_t count = std::min(listOfWheels.size(), listOfWheelColliders.size());
    for (size_t i = 0; i < count; ++i) {
        platform::SceneObject* wheel = listOfWheels[i].Get();
        platform::WheelCollider* collider = listOfWheelColliders[i].Get();
        // An empty entry in either list skips just that pair, so later wheels keep their own
        // index.
        if (!wheel || !collider) continue;
        platform::Vec3 position;
        platform::Quat rotation;
        collider->GetWorldPose(position, rotation);
        wheel->transform.SetPositionAndRotation(position, rotation);
    }
    if (wheelAux) wheelAux->motorTorque = kAuxMotorTorque;
}

LONGHAUL_REGISTER_TYPE(Trailer) {
    type.Base<platform::Behaviour>()
        .Field("localBody", &Trailer::localBody)
        .Field("centerOfMass", &Trailer::centerOfMass)
        .Field("connectionPoint", &Trailer::connectionPoint)
        .Field("wheelAux", &Trailer::wheelAux)
        .Field("listOfWheels", &Trailer::listOfWheels)
        .Field("listOfWheelColliders", &Trailer::listOfWheelColliders)
        .Operation("SetupCenterOfMass", &Trailer::SetupCenterOfMass);
}

}  // namespace game
