// A sphere collider around the collider's centre.
#pragma once

#include "Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace platform
