// Turning towards the target, finding the truck first when no target is set.
#include "LookAt.h"

#include "FollowMath.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void LookAt::Update() {
    if (!useFixedUpdate) Turn();
}

void LookAt::FixedUpdate() {
    if (useFixedUpdate) Turn();
}

void LookAt::Turn() {
    platform::Transform& self = GetTransform();
    const platform::Quat before = self.Rotation();
    if (!target) {
        platform::Runtime* runtime = platform::Runtime::Current();
        auto* vehicle =
            runtime ? runtime->FindObjectOfType<platform::VehicleController>() : nullptr;
        // The truck found becomes the target from the next step on.
        if (vehicle) target = &vehicle->Owner();
    } else {
        self.LookAt(target->transform.Position());
    }
    if (lockX || lockY || lockZ) {
        self.SetRotation(FollowMath::Locked(self.Rotation(), lockX, lockY, lockZ, before));
    }
}

LONGHAUL_REGISTER_TYPE(LookAt) {
    using L = LookAt;
    type.Base<platform::Behaviour>()
        .Field("target", &L::target)
        .Field("lockX", &L::lockX)
        .Field("lockY", &L::lockY)
        .Field("lockZ", &L::lockZ)
        .Field("useFixedUpdate", &L::useFixedUpdate);
}

}  // namespace game
