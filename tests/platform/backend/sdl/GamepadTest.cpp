// Game-controller buttons and sticks through a virtual SDL controller (no hardware).
#include <gtest/gtest.h>

#include <optional>

#include "platform/backend/sdl/SdlInput.h"

namespace longhaul_test {
namespace {

// Feeds SdlInput from a virtual controller, so the whole route from SDL's joystick layer to
// InputState runs without hardware. A test sets a button or axis on the virtual joystick and calls
// Pump, which drains SDL's queue into the input and then finishes a frame. SdlInput is created in
// phone mode, which the tilt test relies on. Where SDL cannot offer such a controller, the tests
// skip instead of failing.
class VirtualGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
            GTEST_SKIP() << SDL_GetError();
        input_.emplace(true);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        // Delivers the event announcing the new device, which is how the input comes to open the
        // controller counted next.
        Pump();
        if (input_->GamepadCount() == 0)
            GTEST_SKIP() << "the virtual joystick is not a game controller here";
    }
    void TearDown() override {
        // TearDown also runs after a skip or failure in SetUp, so the joystick may never have been
        // opened.
        if (joystick_) SDL_JoystickClose(joystick_);
        // Controllers close before SDL goes away.
        input_.reset();
        SDL_Quit();
    }
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_->HandleEvent(e, state_, false, false);
        input_->FinishFrame(state_, 1.0f / 60);
    }

    SDL_Joystick* joystick_ = nullptr;
    std::optional<platform::SdlInput> input_;
    platform::InputState state_;
};

TEST_F(VirtualGamepad, ButtonsBecomeKeys) {
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_TRUE(state_.held.contains("GamepadA"));
    EXPECT_TRUE(state_.pressedThisFrame.contains("GamepadA"));
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    Pump();
    EXPECT_FALSE(state_.held.contains("GamepadA"));
}

TEST_F(VirtualGamepad, SticksAndTriggersAreHeldAxes) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 raw;
        const char* name;
        float expected;
    };
    // Full deflection of the signed 16-bit range maps to 1 or -1. A raw 3000 is about 0.09 of full
    // travel and reads as exactly zero.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, "GamepadLeftX", 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, "GamepadLeftX", 0.0f},    // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, "GamepadLeftY", 1.0f},  // pushed away is up
        {SDL_CONTROLLER_AXIS_RIGHTX, -32768, "GamepadRightX", -1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "GamepadRightTrigger", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_JoystickSetVirtualAxis(joystick_, c.axis, c.raw);
        Pump();
        Pump();
        EXPECT_NEAR(state_.axes[c.name], c.expected, 1e-3);
        // Centres the axis again, since the cases share one joystick and a deflection would carry
        // over into the next.
        SDL_JoystickSetVirtualAxis(joystick_, c.axis, 0);
    }
}

TEST_F(VirtualGamepad, LeftStickTiltsInPhoneMode) {
    // Full left on the stick reads as a tilt of -1 on x.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Pump();
    Pump();
    EXPECT_NEAR(state_.acceleration.x, -1.0f, 1e-3);
}

TEST_F(VirtualGamepad, UnpluggingReleasesItsButtons) {
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    Pump();
    ASSERT_TRUE(state_.held.contains("GamepadStart"));
    SDL_JoystickClose(joystick_);
    // Keeps TearDown from closing the same joystick twice.
    joystick_ = nullptr;
    // Takes a device index, not a handle: 0 assumes that the virtual pad is the first joystick.
    SDL_JoystickDetachVirtual(0);
    Pump();
    EXPECT_EQ(input_->GamepadCount(), 0);
    // No button release was sent, so the key can only have come up because the device went away.
    EXPECT_FALSE(state_.held.contains("GamepadStart"));
}

}  // namespace
}  // namespace longhaul_test
