// Bodies put to sleep: they stand still, even in the air, until woken by the game or by a body
// running into them; asked before the body is built, the sleep waits for it.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/RigidBody.h"

namespace platform::test {
namespace {

class Sleep : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    }
    static float Height(const SceneObject& o) { return o.transform.Position().y; }
};

TEST_F(Sleep, ABodyAsleepHangsStillUntilWoken) {
    SceneObject& ball = Ball("Ball", {0, 5, 0});
    RigidBody& body = *ball.GetComponent<RigidBody>();
    body.Sleep();  // before its first step: it is built asleep
    Frames(60);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_FLOAT_EQ(Height(ball), 5);
    body.WakeUp();
    Frames(30);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(Height(ball), 4);
}

TEST_F(Sleep, ABodyFallingOnASleeperWakesIt) {
    SceneObject& sleeper = Ball("Sleeper", {0, 5, 0});
    Frames(1);
    sleeper.GetComponent<RigidBody>()->Sleep();
    Frames(1);
    Ball("Falling", {0.3f, 7, 0});
    Frames(90);
    EXPECT_FALSE(sleeper.GetComponent<RigidBody>()->IsSleeping());
    EXPECT_LT(Height(sleeper), 4);
}

}  // namespace
}  // namespace platform::test
