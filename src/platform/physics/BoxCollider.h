// A box collider of a given size around the collider's centre.
#pragma once

#include "Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    // Large fixed boxes (ground slabs) become twelve triangles: Bullet's rays lose
    // precision against big convex shapes, and wheels stand on those rays.
    std::unique_ptr<btCollisionShape> MakeSceneryShape(Vec3 scale) const override;
};

}  // namespace platform
