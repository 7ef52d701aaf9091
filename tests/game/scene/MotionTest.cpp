// Decorations on game time: the spinner, the expiry and the animation's start.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "game/scene/AnimationController.h"
#include "game/scene/RotateObject.h"
#include "game/scene/destroyAfter.h"
#include "platform/render/Animation.h"

namespace game::test {
namespace {

using platform::Ref;
using platform::SceneObject;

class MotionTest : public SceneFixture {};

// Quarter-second frames add up exactly, so "5.0 reached" is one frame and not a rounding.
constexpr double kQuarter = 0.25;

TEST_F(MotionTest, DestroyAfterOnTheFirstFrameItsTimeIsReached) {
    struct Case {
        float destroyTime, timeScale;
        int framesAlive;  // quarter-second frames it outlives
    };
    const Case cases[] = {
        {5.0f, 1.0f, 19},  // 4.75 s alive, 5.0 s gone
        {5.0f, 0.5f, 39},  // game time, not real time
        {1.0f, 1.0f, 3},
        {0.0f, 1.0f, 0},  // the very first frame
    };
    for (const Case& c : cases) {
        runtime->Clock().timeScale = c.timeScale;
        SceneObject& smoke = runtime->CreateObject("Smoke");
        smoke.AddComponent<destroyAfter>().destroyTime = c.destroyTime;
        const Ref<SceneObject> watched = &smoke;
        Frame(c.framesAlive, kQuarter);
        EXPECT_TRUE(watched) << "destroyTime " << c.destroyTime << " scale " << c.timeScale;
        Frame(1, kQuarter);
        EXPECT_FALSE(watched) << "destroyTime " << c.destroyTime << " scale " << c.timeScale;
    }
}

TEST_F(MotionTest, DestroyAfterWaitsWhilePaused) {
    runtime->Clock().timeScale = 0.0f;
    SceneObject& smoke = runtime->CreateObject("Smoke");
    smoke.AddComponent<destroyAfter>().destroyTime = 0.1f;
    const Ref<SceneObject> watched = &smoke;
    Frame(100, kQuarter);
    EXPECT_TRUE(watched);
}

TEST_F(MotionTest, RotateObjectTurnsAboutItsOwnAxes) {
    struct Case {
        platform::Vec3 axisSpeed;
        float timeScale;
        platform::Vec3 eulerAfterOneSecond;
    };
    const Case cases[] = {
        {{0, 90, 0}, 1.0f, {0, 90, 0}},
        {{0, 90, 0}, 0.0f, {0, 0, 0}},
        {{0, 0, -40}, 0.5f, {0, 0, -20}},
    };
    for (const Case& c : cases) {
        runtime->Clock().timeScale = c.timeScale;
        SceneObject& wheel = runtime->CreateObject("Wheel");
        wheel.AddComponent<RotateObject>().axisSpeed = c.axisSpeed;
        Frame(4, kQuarter);
        const platform::Quat expected = platform::QuatFromEulerDegrees(c.eulerAfterOneSecond);
        // The same rotation whichever way its angles are written.
        EXPECT_NEAR(std::fabs(glm::dot(wheel.transform.localRotation, expected)), 1.0f, 1e-5f)
            << c.axisSpeed.x << " " << c.axisSpeed.y << " " << c.axisSpeed.z;
    }
}

TEST_F(MotionTest, AnimationControllerStartsAtSpeedOne) {
    SceneObject& walker = runtime->CreateObject("Pedestrian");
    auto& animation = walker.AddComponent<platform::Animation>();
    walker.AddComponent<AnimationController>();
    EXPECT_EQ(animation.GetFloat("Speed"), 0.0f);
    Frame();
    EXPECT_EQ(animation.GetFloat("Speed"), 1.0f);
}

}  // namespace
}  // namespace game::test
