// A capsule collider: a cylinder with hemispherical ends along one local axis.
#pragma once

#include "Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // axis of the capsule: 0 x, 1 y, 2 z

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    // A capsule shape of these dimensions; shared with the capsule mover.
    static std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int direction,
                                                         Vec3 scale, const std::string& owner);
};

}  // namespace platform
