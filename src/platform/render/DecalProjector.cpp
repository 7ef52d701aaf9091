// Decal space and the projector's reflected members.
#include "DecalProjector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

// Computes the matrix from world space to decal space, either from the projector's present pose or
// from one stored against a target. Rebuild stores the target-to-decal matrix, and WorldToDecal
// joins it to the target's present transform, so the decal rides along. Without a target the live
// pose is used.
void DecalProjector::Rebuild() {
    SceneObject* t = target.Get();
    built_ = t != nullptr;
    if (t) targetToDecal_ = LiveWorldToDecal() * t->transform.LocalToWorld();
}

Mat4 DecalProjector::WorldToDecal() const {
    SceneObject* t = target.Get();
    if (built_ && t) return targetToDecal_ * t->transform.WorldToLocal();
    return LiveWorldToDecal();
}

Mat4 DecalProjector::LiveWorldToDecal() const {
    const Transform& t = GetTransform();
    // Sign is dropped and zero avoided before dividing: size 2 puts a point 1 unit off centre at
    // 0.5.
    Vec3 s = glm::max(glm::abs(size), Vec3(1e-4f));
    Mat4 box = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::scale(Mat4(1.0f), 1.0f / s) * glm::inverse(box);
}

LONGHAUL_REGISTER_TYPE(DecalProjector) {
    type.Base<Component>()
        .Field("texture", &DecalProjector::texture)
        .Field("color", &DecalProjector::color)
        .Field("size", &DecalProjector::size)
        .Field("target", &DecalProjector::target)
        .Operation("Rebuild", &DecalProjector::Rebuild);
}

}  // namespace platform
