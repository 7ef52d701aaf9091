// The debug readouts: the frame-time text and its counter, on real time so that a paused game
// reads sanely, and the steering wheel's values.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "game/cockpit/SteeringWheel.h"
#include "game/scene/DebugInfo.h"
#include "game/scene/FPSDisplay.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::SceneObject;

// Puts a Text and an FPSDisplay on one object and reads the text that a known number of frames
// produces. The static Describe is checked alone for its format, while the other tests set the
// component's count or smoothed time and let frames move them on. The steering wheel readout
// builds its own objects and has its inputs changed between frames.
class ReadoutTest : public SceneFixture {
protected:
    ReadoutTest() {
        SceneObject& object = runtime->CreateObject("TextFPS");
        label = &object.AddComponent<platform::Text>();
        fps = &object.AddComponent<FPSDisplay>();
        fps->textFPS = label;
    }

    platform::Text* label = nullptr;
    FPSDisplay* fps = nullptr;
};

TEST_F(ReadoutTest, FrameTimeText) {
    struct Case {
        float deltaTime;
        int count;
        const char* text;
    };
    // The time is given in milliseconds to one decimal and the rate as a whole number: 1/60 s is
    // 16.67 ms, shown as 16.7 and 60 fps. A time of zero has to give 0 fps and not a division by
    // zero.
    const Case cases[] = {
        {1.0f / 60.0f, 5, "16.7 ms (60 fps) - 5"},
        {0.0125f, 2000, "12.5 ms (80 fps) - 2000"},
        {0.1f, 0, "100.0 ms (10 fps) - 0"},
        {0.0f, 1, "0.0 ms (0 fps) - 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(FPSDisplay::Describe(c.deltaTime, c.count), c.text);
}

TEST_F(ReadoutTest, CountShows2000ThenStartsAgain) {
    // Starting at 1998 brings the wrap within three frames: 1999, then 2000, which is still shown,
    // then 0.
    fps->count = 1998;
    Frame();
    EXPECT_TRUE(label->text.ends_with(" - 1999")) << label->text;
    Frame();
    EXPECT_TRUE(label->text.ends_with(" - 2000")) << label->text;
    Frame();
    EXPECT_TRUE(label->text.ends_with(" - 0")) << label->text;
}

TEST_F(ReadoutTest, PausedGameShowsTheRealFrameTime) {
    runtime->Clock().timeScale = 0.0f;
    // Preset to the real frame length, so the smoothing has no gap to close and the text is exact
    // after 30 frames.
    fps->deltaTime = 1.0f / 60.0f;
    Frame(30);
    EXPECT_EQ(label->text, "16.7 ms (60 fps) - 30");
}

TEST_F(ReadoutTest, SmoothingFollowsTheFrameTime) {
    // From 0, each frame closes a tenth of the gap to 1/60 s.
    Frame(1);
    EXPECT_NEAR(fps->deltaTime, 0.1f / 60.0f, 1e-7f);
    Frame(200);
    // After 201 frames the remaining gap is 0.9 to the power 201, less than a billionth of the
    // start, so the tolerance is left for float rounding.
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-6f);
}

TEST_F(ReadoutTest, DebugInfoDescribesTheWheel) {
    SceneObject& wheelObject = runtime->CreateObject("SteeringWheel");
    wheelObject.SetActive(false);  // its own hooks need the HUD; the values are enough here
    auto& wheel = wheelObject.AddComponent<SteeringWheel>();
    SceneObject& readout = runtime->CreateObject("DebugText");
    auto& text = readout.AddComponent<platform::Text>();
    auto& info = readout.AddComponent<DebugInfo>();
    info.debugText = &text;
    info.steeringWheelController = &wheel;
    struct Case {
        float angle;
        bool held;
        const char* text;
    };
    // The rows fit an input of angle / 500: 125.4 / 500 = 0.2508, shown as 0.25, and -500 gives
    // -1. The angle itself is shown without decimals.
    const Case cases[] = {
        {0.0f, false, "Input value: 0 Angle value: 0 Pressed: False"},
        {125.4f, true, "Input value: 0.25 Angle value: 125 Pressed: True"},
        {-500.0f, true, "Input value: -1 Angle value: -500 Pressed: True"},
    };
    for (const Case& c : cases) {
        wheel.wheelAngle = c.angle;
        wheel.isHold = c.held;
        Frame();
        EXPECT_EQ(text.text, c.text);
    }
}

}  // namespace
}  // namespace game::test
