// The visible wheel's pose each physics step.
#include "TruckWheelPose.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

// Keeps a wheel model in step with its collider. Start must run before the first physics step, as
// it saves the local rest pose that FixedUpdate falls back to whenever the wheel is off the
// ground.
void TruckWheelPose::Start() {
    restPosition_ = GetTransform().localPosition;
    restRotation_ = GetTransform().localRotation;
}

void TruckWheelPose::FixedUpdate() {
    const platform::WheelCollider* collider = wheelCollider.Get();
    if (!collider) return;
    platform::Transform& t = GetTransform();
    if (!collider->IsGrounded()) {
        // The saved pose is local, so an ungrounded wheel still moves with its parent; the
        // grounded pose below is in world space.
        t.localPosition = restPosition_;
        t.localRotation = restRotation_;
        return;
    }
    platform::Vec3 position;
    platform::Quat rotation;
    collider->GetWorldPose(position, rotation);
    t.SetPositionAndRotation(position, rotation);
}

LONGHAUL_REGISTER_TYPE(TruckWheelPose) {
    type.Base<platform::Behaviour>().Field("wheelCollider", &TruckWheelPose::wheelCollider);
}

}  // namespace game
