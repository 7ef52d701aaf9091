// The capsule mover: slides along a wall it is pushed into, and falls to the ground.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/CharacterMover.h"

namespace platform::test {
namespace {

class Mover : public PhysicsScene {
protected:
    CharacterMover& Capsule(Vec3 position) {
        SceneObject& o = runtime_.CreateObject("Capsule");
        o.transform.localPosition = position;
        return o.AddComponent<CharacterMover>();
    }
};

TEST_F(Mover, PushedDiagonallyIntoAWallItSlidesAlongIt) {
    Box("Wall", {0, 1, 3}, {40, 4, 1});  // face at z = 2.5
    CharacterMover& mover = Capsule({0, 1, 1});
    for (int i = 0; i < 60; ++i) mover.Move(Vec3(0.1f, 0, 0.1f));
    Vec3 p = mover.Owner().transform.Position();
    EXPECT_GT(p.x, 5.5f);          // kept most of its sideways travel
    EXPECT_LE(p.z, 2.0f + 1e-3f);  // never into the wall (radius 0.5)
    EXPECT_GT(p.z, 1.9f);          // but right up against it
}

TEST_F(Mover, MovedByVelocityItFallsAndStandsOnTheGround) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterMover& mover = Capsule({0, 4, 0});
    for (int i = 0; i < 120; ++i) {
        mover.SimpleMove({1, 0, 0});
        runtime_.Tick(1.0 / 60.0);
    }
    Vec3 p = mover.Owner().transform.Position();
    EXPECT_TRUE(mover.IsGrounded());
    EXPECT_NEAR(p.y, 1.0f, 0.05f);  // half its height above the ground
    EXPECT_NEAR(p.x, 2.0f, 0.1f);
}

}  // namespace
}  // namespace platform::test
