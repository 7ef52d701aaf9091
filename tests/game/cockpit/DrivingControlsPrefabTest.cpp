// The HUD prefab of the driving controls: it loads, is wired, and drives from the keyboard.
#include <gtest/gtest.h>

#include "CockpitFixture.h"
#include "game/cockpit/DashBoard.h"
#include "game/cockpit/PedalButton.h"
#include "game/cockpit/PlayerControls.h"
#include "game/cockpit/SteeringWheel.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {
namespace {

using platform::VehiclePlayerInput;

// Loads the HUD prefab onto the fixture's canvas and checks it from two sides: that the references
// its components need are set, and that key presses come out as values in the static
// VehiclePlayerInput. The device kind is set before the prefab is created, since the pedals answer
// to keys on a desktop only. One frame then runs before a test looks at anything.
class DrivingControlsPrefabTest : public CockpitFixture {
protected:
    DrivingControlsPrefabTest() {
        platform::Device::State().kind = platform::DeviceKind::Desktop;
        hud = runtime->Instantiate("Hud/DrivingControls", canvas);
        Frame();
    }

    // Nothing releases the key, so the keys of successive calls stay down together.
    void Hold(const char* key, int frames) {
        runtime->InputNow().PressKey(key);
        Frame(frames);
    }

    platform::SceneObject* hud = nullptr;
};

TEST_F(DrivingControlsPrefabTest, EveryControlAndGaugeIsWired) {
    ASSERT_NE(hud, nullptr);
    const auto* controls = hud->GetComponent<PlayerControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->gasButton && controls->brakeButton && controls->leftButton &&
                controls->rightButton && controls->handbrakeButton && controls->boostButton);
    // An assertion, since the next lines read through the wheel reference.
    ASSERT_TRUE(controls->steeringWheel);
    EXPECT_EQ(controls->steeringWheel->Owner().name, "SteeringWheelController");
    EXPECT_TRUE(controls->steeringWheel->wheelRect && controls->steeringWheel->eventTrigger);

    const auto* dashboard = hud->GetComponentInChildren<DashBoard>();
    ASSERT_NE(dashboard, nullptr);
    EXPECT_TRUE(dashboard->imageSpeedAlert && dashboard->tachoMeterNeedle &&
                dashboard->speedoMeterNeedle && dashboard->textGearPosition);
    const platform::SceneObject* limit = runtime->FindByName("TextCurrentSpeedLimit");
    ASSERT_NE(limit, nullptr);
    EXPECT_NE(limit->GetComponent<platform::Text>(), nullptr);
}

TEST_F(DrivingControlsPrefabTest, KeysDriveTheTruckOnADesktop) {
    // Thirty frames are half a second; at three per second the pedal would reach 1.5 and stops at
    // 1.
    Hold("W", 30);
    EXPECT_FLOAT_EQ(VehiclePlayerInput::throttle, 1.0f);
    Hold("Right", 30);
    EXPECT_FLOAT_EQ(VehiclePlayerInput::steer, 1.0f);
    // Right is still held, so left and right cancel: 1 - 1 = 0.
    Hold("A", 30);
    EXPECT_FLOAT_EQ(VehiclePlayerInput::steer, 0.0f);
    Hold("Down", 30);
    Hold("Space", 30);
    Hold("LeftShift", 30);
    EXPECT_FLOAT_EQ(VehiclePlayerInput::brake, 1.0f);
    EXPECT_FLOAT_EQ(VehiclePlayerInput::handbrake, 1.0f);
    EXPECT_FLOAT_EQ(VehiclePlayerInput::boost, PlayerControls::kMaxBoost);
}

}  // namespace
}  // namespace game::test
