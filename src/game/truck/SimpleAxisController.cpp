// The follower's world position each physics step.
#include "SimpleAxisController.h"

#include "platform/core/Reflection.h"

namespace game {

// Moves this object with its target along chosen world axes. Each physics step FixedUpdate reads
// both world positions, and Follow picks every coordinate from one or the other. With only y
// flagged, own (1, 2, 3) and followed (4, 5, 6) give (1, 5, 3).
platform::Vec3 SimpleAxisController::Follow(platform::Vec3 own, platform::Vec3 followed, bool x,
                                            bool y, bool z) {
    return {x ? followed.x : own.x, y ? followed.y : own.y, z ? followed.z : own.z};
}

void SimpleAxisController::FixedUpdate() {
    const platform::SceneObject* followed = target.Get();
    // Without a target the object stays where it is.
    if (!followed) return;
    platform::Transform& t = GetTransform();
    t.SetPosition(Follow(t.Position(), followed->transform.Position(), followX, followY, followZ));
}

LONGHAUL_REGISTER_TYPE(SimpleAxisController) {
    type.Base<platform::Behaviour>()
        .Field("target", &SimpleAxisController::target)
        .Field("followX", &SimpleAxisController::followX)
        .Field("followY", &SimpleAxisController::followY)
        .Field("followZ", &SimpleAxisController::followZ);
}

}  // namespace game
