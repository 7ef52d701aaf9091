// A kinematic capsule that is moved by displacement, stops at and slides along what it
// touches, and falls with gravity when moved by velocity.
#pragma once

#include "Collider.h"

namespace platform {

class CharacterMover : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    float skinWidth = 0.02f;  // gap kept to surfaces so the next move starts free

    // Moves by `displacement`, sliding along surfaces in the way.
    void Move(Vec3 displacement);
    // Moves at a horizontal velocity for this frame, adding the fall speed gravity builds.
    void SimpleMove(Vec3 velocity);
    // Whether the last move ended standing on something.
    bool IsGrounded() const { return grounded_; }

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    bool IsMover() const override { return true; }

private:
    bool grounded_ = false;
    float fallSpeed_ = 0;
};

}  // namespace platform
