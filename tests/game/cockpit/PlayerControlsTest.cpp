// The mix of pedals, wheel and gamepad into the player's vehicle input.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CockpitFixture.h"
#include "game/cockpit/PedalButton.h"
#include "game/cockpit/PlayerControls.h"
#include "game/cockpit/SteeringWheel.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {
namespace {

using platform::SteeringSource;
using platform::VehiclePlayerInput;

// Sets the pedal values, wheel angle and gamepad axes by hand, runs a frame and compares the
// static VehiclePlayerInput with what PlayerControls should have mixed. Pedal sensitivity and
// gravity are zero, so a value given by Set() is unchanged when the frame reads it. The later
// tests cover what stays out of the mix: tilt, missing buttons, hidden controls and a frame in
// which the bot holds the input. Members not named in a case keep the defaults given here.
struct Pedals {
    float gas = 0, brake = 0, left = 0, right = 0, handbrake = 0, boost = 0;
};

// Boost rests at 1, not 0: an idle boost button leaves the input at 1.
struct Expected {
    float throttle = 0, brake = 0, steer = 0, handbrake = 0, boost = 1;
};

// Builds a HUD with six buttons and a wheel as child objects and wires them to one PlayerControls.
class PlayerControlsTest : public CockpitFixture {
protected:
    PlayerControlsTest() {
        platform::Device::State().kind = platform::DeviceKind::Phone;
        // Frozen pedals hold whatever value a case gives them.
        platform::VehicleInputSettings::sensitivity = 0.0f;
        platform::VehicleInputSettings::gravity = 0.0f;
        platform::SceneObject& hud = runtime->CreateObject("DrivingControls");
        controls = &hud.AddComponent<PlayerControls>();
        controls->gasButton = &Button(hud, "ButtonGas");
        controls->brakeButton = &Button(hud, "ButtonBrake");
        controls->leftButton = &Button(hud, "ButtonLeft");
        controls->rightButton = &Button(hud, "ButtonRight");
        controls->handbrakeButton = &Button(hud, "ButtonHandbrake");
        controls->boostButton = &Button(hud, "ButtonBoost");
        wheel = &hud.CreateChild("SteeringWheelController").AddComponent<SteeringWheel>();
        controls->steeringWheel = wheel;
        Frame();
    }

    PedalButton& Button(platform::SceneObject& hud, const std::string& name) {
        return hud.CreateChild(name).AddComponent<PedalButton>();
    }

    // Skips a button that is not wired, so a test can clear a reference and still call this.
    void Set(const Pedals& p) const {
        const auto put = [](const platform::Ref<PedalButton>& button, float value) {
            if (button) button->input = value;
        };
        put(controls->gasButton, p.gas);
        put(controls->brakeButton, p.brake);
        put(controls->leftButton, p.left);
        put(controls->rightButton, p.right);
        put(controls->handbrakeButton, p.handbrake);
        put(controls->boostButton, p.boost);
    }

    static void ExpectInput(const Expected& e, const std::string& label) {
        EXPECT_FLOAT_EQ(VehiclePlayerInput::throttle, e.throttle) << label;
        EXPECT_FLOAT_EQ(VehiclePlayerInput::brake, e.brake) << label;
        EXPECT_FLOAT_EQ(VehiclePlayerInput::steer, e.steer) << label;
        EXPECT_FLOAT_EQ(VehiclePlayerInput::handbrake, e.handbrake) << label;
        EXPECT_FLOAT_EQ(VehiclePlayerInput::boost, e.boost) << label;
    }

    PlayerControls* controls = nullptr;
    SteeringWheel* wheel = nullptr;
};

TEST_F(PlayerControlsTest, ControlsMixIntoTheVehicleInputEveryFrame) {
    struct Case {
        const char* name;
        Pedals pedals;
        float wheelAngle;
        SteeringSource source;
        std::map<std::string, float> axes;
        Expected expected;
    };
    // Steering adds up: 0.25 - 1 = -0.75 from the buttons, and the wheel at 250 adds 0.5 to give
    // -0.25. Boost is the pedal times 2.5 but at least 1, so 0.2 gives 1 and 0.6 gives 1.5. Of a
    // pedal and its trigger the larger counts: 0.7 over 0.3 for the throttle, 0.9 over 0.5 for the
    // brake.
    const Case cases[] = {
        {"pedals",
         {.gas = 0.4f, .brake = 0.2f, .handbrake = 1.0f},
         0,
         SteeringSource::Wheel,
         {},
         {.throttle = 0.4f, .brake = 0.2f, .handbrake = 1.0f}},
        {"boost scaled", {.boost = 0.6f}, 0, SteeringSource::Wheel, {}, {.boost = 1.5f}},
        {"boost full", {.boost = 1.0f}, 0, SteeringSource::Wheel, {}, {.boost = 2.5f}},
        {"boost floor", {.boost = 0.2f}, 0, SteeringSource::Wheel, {}, {.boost = 1.0f}},
        {"buttons",
         {.left = 1.0f, .right = 0.25f},
         0,
         SteeringSource::Wheel,
         {},
         {.steer = -0.75f}},
        {"buttons and wheel",
         {.left = 1.0f, .right = 0.25f},
         250,
         SteeringSource::Wheel,
         {},
         {.steer = -0.25f}},
        {"wheel ignored when tilting",
         {.right = 0.5f},
         250,
         SteeringSource::Tilt,
         {},
         {.steer = 0.5f}},
        {"gamepad",
         {.gas = 0.3f, .brake = 0.9f},
         0,
         SteeringSource::Wheel,
         {{"GamepadRightTrigger", 0.7f}, {"GamepadLeftTrigger", 0.5f}, {"GamepadLeftX", -0.5f}},
         {.throttle = 0.7f, .brake = 0.9f, .steer = -0.5f}},
    };
    for (const Case& c : cases) {
        Set(c.pedals);
        wheel->wheelAngle = c.wheelAngle;
        // Keeps the wheel from turning back during the frame, so the mix sees the angle of the
        // case.
        wheel->wheelFreeSpeed = 0.0f;
        platform::VehicleInputSettings::steeringSource = c.source;
        // The cases share one runtime, so axes of an earlier case have to go.
        runtime->InputNow().axes.clear();
        for (const auto& [axis, value] : c.axes) runtime->InputNow().axes[axis] = value;
        Frame();
        ExpectInput(c.expected, c.name);
    }
}

TEST_F(PlayerControlsTest, TiltIsLeftToTheVehicle) {
    // The vehicle adds the tilt term itself; adding it here too would count it twice.
    platform::VehicleInputSettings::steeringSource = SteeringSource::Tilt;
    runtime->InputNow().acceleration = {0.3f, 0.0f, -1.0f};
    Set({.right = 0.5f});
    Frame();
    // Just the right button's 0.5; the 0.3 of tilt must not show.
    EXPECT_FLOAT_EQ(VehiclePlayerInput::steer, 0.5f);
}

TEST_F(PlayerControlsTest, MissingButtonsCountAsReleased) {
    controls->gasButton = nullptr;
    controls->boostButton = nullptr;
    controls->steeringWheel = nullptr;
    // The two buttons cleared above are skipped here, and the frame has to get by without them and
    // the wheel.
    Set({});
    Frame();
    ExpectInput({}, "missing");
}

TEST_F(PlayerControlsTest, HiddenControlsLetGoOfTheTruck) {
    Set({.gas = 1.0f, .right = 1.0f, .boost = 1.0f});
    Frame();
    ASSERT_FLOAT_EQ(VehiclePlayerInput::throttle, 1.0f);
    // No frame follows, so the input has to be reset by the hiding itself, boost to 1 and the rest
    // to zero.
    controls->Owner().SetActive(false);
    ExpectInput({}, "hidden");
}

// While the driving bot holds the input the pedals write nothing, however the two are ordered in
// the frame; once it lets go they drive again.
TEST_F(PlayerControlsTest, TheBotsInputIsLeftAloneUntilItLetsGo) {
    // Written straight to the static input, as the bot's values, and different from what the
    // pedals ask for, so an overwrite would show.
    VehiclePlayerInput::throttle = 0.8f;
    VehiclePlayerInput::steer = -0.3f;
    VehiclePlayerInput::heldByBot = true;
    Set({.gas = 0.1f, .right = 1.0f});
    Frame();
    ExpectInput({.throttle = 0.8f, .steer = -0.3f}, "held by the bot");
    // Nothing on the pedals changes; clearing the flag is enough for the next frame to write their
    // 0.1 and 1.
    VehiclePlayerInput::heldByBot = false;
    Frame();
    ExpectInput({.throttle = 0.1f, .steer = 1.0f}, "let go");
}

}  // namespace
}  // namespace game::test
