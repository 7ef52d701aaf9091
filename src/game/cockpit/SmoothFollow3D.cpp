// Easing the follow camera after every frame's updates.
#include "SmoothFollow3D.h"

#include "FollowMath.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

// After the frame's updates the object moves part of the way to a point fixed in the target's own
// space, then turns part of the way towards the target. Without a target it stays where it is.
void SmoothFollow3D::Start() { smoothRotation = true; }

void SmoothFollow3D::LateUpdate() {
    if (!target) return;
    const float dt = platform::Time::DeltaTime();
    const platform::Transform& aim = target->transform;
    platform::Transform& self = GetTransform();

    // Being in the target's space, the point swings round and tilts with it.
    const platform::Vec3 wanted = aim.TransformPoint(platform::Vec3(0, height, -distance));
    // With damping 5 and a step of 0.02 s the share is 0.1, a tenth of the remaining gap.
    self.SetPosition(glm::mix(self.Position(), wanted, FollowMath::StepShare(damping, dt)));

    const platform::Quat from = self.Rotation();
    // LookAt turns the whole way at once; the result is only read as the goal, then replaced by
    // the eased rotation. It comes after the move so that it aims from the new position.
    self.LookAt(aim.Position(), aim.Up());
    const platform::Quat looking = self.Rotation();
    self.SetRotation(
        glm::normalize(glm::slerp(from, looking, FollowMath::StepShare(rotationDamping, dt))));
}

LONGHAUL_REGISTER_TYPE(SmoothFollow3D) {
    using S = SmoothFollow3D;
    type.Base<platform::Behaviour>()
        .Field("target", &S::target)
        .Field("distance", &S::distance)
        .Field("height", &S::height)
        .Field("damping", &S::damping)
        .Field("smoothRotation", &S::smoothRotation)
        .Field("rotationDamping", &S::rotationDamping);
}

}  // namespace game
