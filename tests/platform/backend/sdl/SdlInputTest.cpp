// SDL events into InputState without a display: keys, the mouse as pointer or finger,
// touches, per-frame axes, and what the overlay keeps from the game.
#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/core/Device.h"

namespace longhaul_test {
namespace {

using platform::InputState;
using platform::PointerEvent;
using platform::PointerPhase;
using platform::SdlInput;

// Hands hand-built SDL events straight to SdlInput and inspects the InputState they leave behind,
// so neither SDL's queue nor a window takes part. Small builders fill in just the event fields
// that matter here, and the fixture's Feed passes the events on together with the overlay's claims
// on keyboard and mouse. Keys and pointers change the state as soon as an event is handled,
// whereas mouse axes and tilt appear only after FinishFrame. Pointer positions depend on the
// screen size held in the global Device state.
SDL_Event Key(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    return e;
}

SDL_Event MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Carries both the position, which pointers use, and the relative movement, which the mouse axes
// use. Either can be given without regard to the other.
SDL_Event MouseMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// SDL gives finger positions as fractions of the window from its top-left corner, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before each test because the size is global and one test below changes it.
        platform::Device::State().screenWidth = 1280;
        platform::Device::State().screenHeight = 720;
    }
    // The two flags say that the overlay has claimed the keyboard or the mouse for this event.
    void Feed(SdlInput& input, const SDL_Event& e, bool keyboardTaken = false,
              bool mouseTaken = false) {
        input.HandleEvent(e, state_, keyboardTaken, mouseTaken);
    }
    InputState state_;
};

TEST_F(SdlInputEvents, KeysPressHoldAndRelease) {
    SdlInput input(false);
    Feed(input, Key(SDL_SCANCODE_W, true));
    EXPECT_TRUE(state_.held.contains("W"));
    EXPECT_TRUE(state_.pressedThisFrame.contains("W"));
    // Clears the per-frame sets, so a press seen after this must come from the next event.
    state_.EndFrame();
    Feed(input, Key(SDL_SCANCODE_W, true, true));  // auto-repeat is not a new press
    EXPECT_FALSE(state_.pressedThisFrame.contains("W"));
    Feed(input, Key(SDL_SCANCODE_W, false));
    EXPECT_FALSE(state_.held.contains("W"));
    EXPECT_TRUE(state_.releasedThisFrame.contains("W"));
}

TEST_F(SdlInputEvents, OverlayTakesKeyDownsButLetsHeldKeysComeUp) {
    SdlInput input(false);
    Feed(input, Key(SDL_SCANCODE_A, true));
    // The overlay owns the keyboard here, so the press never reaches the game.
    Feed(input, Key(SDL_SCANCODE_D, true), true);
    EXPECT_FALSE(state_.held.contains("D"));
    // The release passes although the overlay has the keyboard. A was pressed before the overlay
    // took over and would otherwise stay held.
    Feed(input, Key(SDL_SCANCODE_A, false), true);
    EXPECT_FALSE(state_.held.contains("A"));
}

TEST_F(SdlInputEvents, DesktopMouseIsAPointerButNotATouch) {
    SdlInput input(false);
    Feed(input, MouseMotion(100, 100, 5, 5));  // hovering is no pointer event
    Feed(input, MouseButton(true, 0, 0));
    Feed(input, MouseMotion(640, 360, 3, -2));
    Feed(input, MouseButton(false, 1280, 720));
    ASSERT_EQ(state_.pointerQueue.size(), 3u);
    const PointerEvent& down = state_.pointerQueue[0];
    EXPECT_EQ(down.phase, PointerPhase::Down);
    EXPECT_EQ(down.pointerId, SdlInput::kMousePointerId);
    // Window pixels are top-left, the canvas bottom-left.
    EXPECT_EQ(down.position, platform::Vec2(0, 720));
    EXPECT_EQ(state_.pointerQueue[1].phase, PointerPhase::Drag);
    // The centre of the window maps to itself, because flipping y gives 720 - 360 = 360.
    EXPECT_EQ(state_.pointerQueue[1].position, platform::Vec2(640, 360));
    EXPECT_EQ(state_.pointerQueue[2].position, platform::Vec2(1280, 0));
    EXPECT_TRUE(state_.pointersDown.empty());
}

TEST_F(SdlInputEvents, PhoneModeMouseIsAFinger) {
    SdlInput input(true);
    Feed(input, MouseButton(true, 320, 180));
    EXPECT_EQ(state_.pointersDown.size(), 1u);
    // The mouse takes id 0, as a first finger would, instead of the special mouse id used on the
    // desktop.
    EXPECT_EQ(state_.pointerQueue.back().pointerId, 0);
    Feed(input, MouseMotion(330, 180, 10, 0));
    // The stored position follows the drag: x is 330 and y is 720 - 180 = 540.
    EXPECT_EQ(state_.pointersDown.at(0), platform::Vec2(330, 540));
    Feed(input, MouseButton(false, 330, 180));
    EXPECT_TRUE(state_.pointersDown.empty());
    EXPECT_EQ(state_.pointerQueue.back().phase, PointerPhase::Up);
}

// SDL's finger ids are arbitrary, so the input hands out small ones. Finger 1001 gets 0 and 1002
// gets 1; lifting 1001 frees 0, which 1003 then takes while 1002 keeps its own.
TEST_F(SdlInputEvents, FingersTakeTheLowestFreeId) {
    SdlInput input(false);
    Feed(input, Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
    Feed(input, Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f));
    Feed(input, Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f));
    Feed(input, Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.0f));
    ASSERT_EQ(state_.pointerQueue.size(), 4u);
    EXPECT_EQ(state_.pointerQueue[0].pointerId, 0);
    EXPECT_EQ(state_.pointerQueue[1].pointerId, 1);
    EXPECT_EQ(state_.pointerQueue[3].pointerId, 0);
    // 0.75 of 1280 is 960, and half of 720 is 360 from either edge.
    EXPECT_EQ(state_.pointerQueue[1].position, platform::Vec2(960, 360));
    EXPECT_EQ(state_.pointersDown.size(), 2u);
    // Id 0 now belongs to the third finger, whose y of 0 is the top of the window and so the
    // canvas height, 720.
    EXPECT_EQ(state_.pointersDown.at(0), platform::Vec2(640, 720));
}

TEST_F(SdlInputEvents, StrayFingerMotionIsIgnored) {
    SdlInput input(false);
    // Finger 7 never went down, so it has no pointer id to move or lift.
    Feed(input, Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Feed(input, Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_TRUE(state_.pointerQueue.empty());
}

TEST_F(SdlInputEvents, PointersFollowTheCanvasScalingOfTheWindow) {
    // A window twice the reference size in both directions: one canvas unit per 2 pixels.
    platform::Device::State().screenWidth = 2560;
    platform::Device::State().screenHeight = 1440;
    SdlInput input(false);
    // The finger is at pixel (1280, 360) from the top, or 1080 from the bottom. Halving gives
    // (640, 540).
    Feed(input, Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    EXPECT_EQ(state_.pointerQueue.back().position, platform::Vec2(640, 540));
}

TEST_F(SdlInputEvents, MouseAxesArePerFrameAmounts) {
    SdlInput input(false);
    // Motion adds up until the frame ends and is then scaled by 0.1: x is 10 + 20 = 30, giving 3.
    // For y, 4 - 14 = -10, which flips sign and gives 1.
    Feed(input, MouseMotion(0, 0, 10, 4));
    Feed(input, MouseMotion(0, 0, 20, -14));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    Feed(input, wheel);
    input.FinishFrame(state_, 1.0f / 60);
    EXPECT_FLOAT_EQ(state_.axes["Mouse X"], 3.0f);
    EXPECT_FLOAT_EQ(state_.axes["Mouse Y"], 1.0f);  // moving up the screen is positive
    EXPECT_FLOAT_EQ(state_.axes["Mouse ScrollWheel"], 0.2f);
    // A frame without motion reads zero, so the amounts of the last frame must not linger.
    input.FinishFrame(state_, 1.0f / 60);
    EXPECT_EQ(state_.axes["Mouse X"], 0.0f);
    // Motion that the overlay claims must not turn into camera or steering movement, however large
    // it is.
    Feed(input, MouseMotion(0, 0, 50, 50), false, true);
    input.FinishFrame(state_, 1.0f / 60);
    EXPECT_EQ(state_.axes["Mouse X"], 0.0f);
}

TEST_F(SdlInputEvents, TiltIsEmulatedOnlyInPhoneMode) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        InputState state;
        SdlInput input(phone);
        input.HandleEvent(Key(SDL_SCANCODE_RIGHT, true), state, false, false);
        // Sixty steps of 1/60 s hold the key for one second, by which time the emulated tilt has
        // reached its full value.
        for (int i = 0; i < 60; ++i) input.FinishFrame(state, 1.0f / 60);
        EXPECT_FLOAT_EQ(state.acceleration.x, phone ? 1.0f : 0.0f);
    }
}

TEST_F(SdlInputEvents, ReleaseAllEndsKeysAndPointers) {
    SdlInput input(true);
    Feed(input, Key(SDL_SCANCODE_SPACE, true));
    Feed(input, Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    // Ends everything without any key or finger release from SDL. The finger's Up event is queued
    // at its last known position, so listeners get a proper end to the gesture.
    input.ReleaseAll(state_);
    EXPECT_TRUE(state_.held.empty());
    EXPECT_TRUE(state_.pointersDown.empty());
    EXPECT_EQ(state_.pointerQueue.back().phase, PointerPhase::Up);
    EXPECT_EQ(state_.pointerQueue.back().position, platform::Vec2(640, 360));
}

}  // namespace
}  // namespace longhaul_test
