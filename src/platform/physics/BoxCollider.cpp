// Box shapes at the object's world scale.
#include "BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "BulletConvert.h"
#include "OwnedMeshShape.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Half extent above which a fixed box is built from triangles.
constexpr float kLargeBoxHalfExtent = 10.0f;

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    Vec3 half = glm::abs(size * scale) * 0.5f;
    if (!(half.x > 0 && half.y > 0 && half.z > 0)) {
        Log::Warning("BoxCollider on ", Owner().Path(), ": size must be positive");
        return nullptr;
    }
    return std::make_unique<btBoxShape>(ToBt(half));
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeSceneryShape(Vec3 scale) const {
    Vec3 half = glm::abs(size * scale) * 0.5f;
    if (std::max(half.x, std::max(half.y, half.z)) <= kLargeBoxHalfExtent) return MakeShape(scale);
    btVector3 c[8];
    for (int i = 0; i < 8; ++i) {
        c[i] =
            btVector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    }
    // Two triangles per face, corners indexed by their sign bits (x 1, y 2, z 4).
    constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    auto mesh = std::make_unique<btTriangleMesh>();
    for (const auto& f : kFaces) {
        mesh->addTriangle(c[f[0]], c[f[1]], c[f[2]]);
        mesh->addTriangle(c[f[0]], c[f[2]], c[f[3]]);
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh), OwnedMeshShape::Tree::Later);
}

LONGHAUL_REGISTER_TYPE(BoxCollider) { type.Base<Collider>().Field("size", &BoxCollider::size); }

}  // namespace platform
