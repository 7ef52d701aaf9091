// Tweens: the ease-out curve, game time, one tween per object, and objects that go away.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Tween.h"

namespace platform::test {
namespace {

// Checks the ease-out curve and a single tween by hand, then the runner, which moves tweens on
// with each frame and reports through a step and a finish callback.
TEST(TweenCurveTest, EaseOutExpoRisesFastAndEndsExactly) {
    EXPECT_FLOAT_EQ(Tween::EaseOutExpo(0), 0);
    // The curve is 1 - 2^(-10t), so 0.1 gives 1 - 1/2. At t = 1 that would be 1 - 1/1024, so the
    // exact end needs its own case.
    EXPECT_FLOAT_EQ(Tween::EaseOutExpo(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(Tween::EaseOutExpo(0.5f), 1 - 1 / 32.0f);
    EXPECT_FLOAT_EQ(Tween::EaseOutExpo(1), 1);
    Tween t({0, 0}, {100, -50}, 1.0f);
    EXPECT_EQ(t.Advance(0.1f), Vec2(50, -25));
    EXPECT_EQ(t.Advance(5.0f), Vec2(100, -50));
    EXPECT_TRUE(t.Finished());
    EXPECT_EQ(Tween({1, 1}, {2, 2}, 0).Advance(0), Vec2(2, 2))
        << "no time at all: straight to the end";
}

class TweenRunnerTest : public UiFixture {
protected:
    TweenRunnerTest() : button(MakeRect(MakeCanvas("Canvas"), "CameraButton", {0, 0}, {10, 10})) {}
    void Slide(Vec2 to, float seconds) {
        ui->Tweens().Move(
            button, {0, 0}, to, seconds, [this](Vec2 v) { steps.push_back(v); },
            [this] { ++done; });
    }
    SceneObject& button;
    std::vector<Vec2> steps;
    int done = 0;
};

TEST_F(TweenRunnerTest, StepsEachFrameOnGameTimeAndEndsOnTheTarget) {
    Slide({0, 120}, 0.05f);
    Frame();
    Time::SetTimeScale(0);
    Frame();
    Frame();
    // The scale is global, so it is restored; five frames then cover the rest of the 0.05 seconds.
    Time::SetTimeScale(1);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[1], steps[0]) << "a paused game holds the tween";
    EXPECT_EQ(steps.back(), Vec2(0, 120));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ui->Tweens().IsRunning(button));
    const std::size_t count = steps.size();
    Frame();
    EXPECT_EQ(steps.size(), count) << "a finished tween reports nothing more";
}

TEST_F(TweenRunnerTest, StartingASlideStopsTheOneRunningOnTheObject) {
    Slide({0, 120}, 1.0f);
    Frame();
    steps.clear();
    // Shorter than one frame of 1/60 second, so it ends in a single step. One finish call in total
    // means the replaced tween reported none.
    Slide({-300, 0}, 0.01f);
    Frame();
    EXPECT_EQ(steps, (std::vector<Vec2>{Vec2(-300, 0)}));
    EXPECT_EQ(done, 1);
}

// An inactive object keeps its tween but gets no steps; a destroyed one gets neither steps nor the
// finish call.
TEST_F(TweenRunnerTest, InactiveObjectsWaitAndDestroyedOnesAreDropped) {
    Slide({0, 120}, 1.0f);
    button.SetActive(false);
    Frame();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(ui->Tweens().IsRunning(button));
    button.SetActive(true);
    Frame();
    EXPECT_EQ(steps.size(), 1u);
    runtime->Destroy(button);
    Frame();
    Frame();
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace platform::test
