// Capsule shapes along x, y or z; the radius follows the larger of the two cross axes.
#include "CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Builds a Bullet capsule from a radius, an end-to-end height and a world scale. MakeShape passes
// the component's own fields to the static MakeCapsule, which refuses a bad direction before using
// it as an index, and a scaled radius that is not positive. A refusal is logged under the owner's
// path and returns null, so callers must allow for it.
std::unique_ptr<btCollisionShape> CapsuleCollider::MakeCapsule(float radius, float height,
                                                               int direction, Vec3 scale,
                                                               const std::string& owner) {
    if (direction < 0 || direction > 2) {
        Log::Warning("capsule on ", owner, ": direction must be 0, 1 or 2");
        return nullptr;
    }
    Vec3 s = glm::abs(scale);
    float along = s[direction];
    // The modulo picks the other two axes: direction 2 gives 0 and 1.
    float across = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
    // Bullet takes the length without caps: radius 0.5, height 2, scale (1, 2, 1) along y give r
    // 0.5 and cylinder 4 - 1 = 3.
    float r = radius * across;
    // A capsule shorter than its two caps is a sphere.
    float cylinder = std::max(0.0f, height * along - 2 * r);
    if (!(r > 0)) {
        Log::Warning("capsule on ", owner, ": radius must be positive");
        return nullptr;
    }
    switch (direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    return MakeCapsule(radius, height, direction, scale, Owner().Path());
}

LONGHAUL_REGISTER_TYPE(CapsuleCollider) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace platform
