// Sphere shapes, scaled by the largest axis of the object's scale.
#include "SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    Vec3 s = glm::abs(scale);
    // The largest axis by size counts: radius 0.5 at scale (1, -3, 2) gives 1.5, the mirrored axis
    // included.
    float r = radius * std::max(s.x, std::max(s.y, s.z));
    // The negated test also refuses a NaN radius, which `r <= 0` would let through.
    if (!(r > 0)) {
        Log::Warning("SphereCollider on ", Owner().Path(), ": radius must be positive");
        return nullptr;
    }
    return std::make_unique<btSphereShape>(r);
}

LONGHAUL_REGISTER_TYPE(SphereCollider) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

}  // namespace platform
