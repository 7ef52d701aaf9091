// The pedal: its ramp on game time, pointer presses everywhere and keys on a desktop.
#include <gtest/gtest.h>

#include "CockpitFixture.h"
#include "game/cockpit/PedalButton.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace game::test {
namespace {

using platform::DeviceKind;
using platform::PointerPhase;
using platform::Vec2;

// Presses one pedal by direct OnPress calls, by pointer and by key, and follows its pressing flag
// and its input between 0 and 1. The input climbs by VehicleInputSettings::sensitivity per second
// while pressed and falls again once released. The fixture starts as a phone, so a test that wants
// keys switches the device first. This point has to lie inside the pedal's rect.
constexpr Vec2 kPedalAt{640.0f, 360.0f};

class PedalButtonTest : public CockpitFixture {
protected:
    PedalButtonTest() {
        platform::Device::State().kind = DeviceKind::Phone;
        platform::SceneObject& object = MakeRect("ButtonGas", {0, 0}, {120, 160});
        object.AddComponent<platform::Image>();
        pedal = &object.AddComponent<PedalButton>();
        pedal->keycode = "W";
        pedal->alternateKeycode = "Up";
        Frame();
    }

    PedalButton* pedal = nullptr;
};

TEST_F(PedalButtonTest, RampFollowsGameTime) {
    struct Case {
        float timeScale, sensitivity;
        int heldFrames;  // of 1/60 s of real time
        float input;
    };
    // Frames × 1/60 s × time scale × sensitivity, capped at 1: the second row is 0.1 × 1.2 × 3 =
    // 0.36.
    const Case cases[] = {
        {1.0f, 3.0f, 6, 0.3f},   // 0.1 s of game time
        {1.2f, 3.0f, 6, 0.36f},  // the game's own pace
        {0.0f, 3.0f, 30, 0.0f},  // paused
        {1.0f, 3.0f, 30, 1.0f},  // full after 1/3 s and no further
        {1.0f, 1.5f, 12, 0.3f},  // the package's rate, not a constant
    };
    for (const Case& c : cases) {
        runtime->Clock().timeScale = c.timeScale;
        platform::VehicleInputSettings::sensitivity = c.sensitivity;
        // After the first case the pedal is still pressed from the one before, so the input has to
        // start again from zero.
        pedal->input = 0.0f;
        pedal->OnPress(true);
        Frame(c.heldFrames);
        EXPECT_NEAR(pedal->input, c.input, 1e-4f)
            << "scale " << c.timeScale << " rate " << c.sensitivity;
    }
}

TEST_F(PedalButtonTest, ReleasedPedalFallsByGravity) {
    pedal->OnPress(true);
    Frame(30);
    pedal->OnPress(false);
    Frame(6);
    // Falls 0.5 in 0.1 s, five a second, against three a second on the way up.
    EXPECT_NEAR(pedal->input, 0.5f, 1e-4f);
    Frame(6);
    EXPECT_NEAR(pedal->input, 0.0f, 1e-6f);

    // Held 0.1 s from rest, then released 0.1 s: back at rest.
    pedal->OnPress(true);
    Frame(6);
    EXPECT_NEAR(pedal->input, 0.3f, 1e-4f);
    pedal->OnPress(false);
    Frame(6);
    // 0.3 - 0.5 would be negative; the input stops at zero.
    EXPECT_FLOAT_EQ(pedal->input, 0.0f);
}

TEST_F(PedalButtonTest, FingerPressesThePedalOnAPhone) {
    Pointer(PointerPhase::Down, kPedalAt);
    EXPECT_TRUE(pedal->pressing);
    Frame(5);
    EXPECT_GT(pedal->input, 0.0f);
    Pointer(PointerPhase::Up, kPedalAt);
    EXPECT_FALSE(pedal->pressing);
}

TEST_F(PedalButtonTest, KeysPressThePedalOnlyOnADesktop) {
    struct Case {
        DeviceKind kind;
        const char* key;
        bool pressed;
    };
    const Case cases[] = {
        {DeviceKind::Desktop, "W", true},  {DeviceKind::Desktop, "Up", true},
        {DeviceKind::Desktop, "S", false}, {DeviceKind::Phone, "W", false},
        {DeviceKind::Tablet, "Up", false},
    };
    for (const Case& c : cases) {
        // The pedal was built on a phone, so the device kind has to be read as the frames run, not
        // once at the start.
        platform::Device::State().kind = c.kind;
        runtime->InputNow().PressKey(c.key);
        Frame();
        EXPECT_EQ(pedal->pressing, c.pressed) << c.key;
        runtime->InputNow().ReleaseKey(c.key);
        Frame();
        // Keeps a press from a failed case out of the next one.
        pedal->OnPress(false);
    }
}

TEST_F(PedalButtonTest, OnADesktopTheMouseAndTheKeysBothPress) {
    platform::Device::State().kind = DeviceKind::Desktop;
    Pointer(PointerPhase::Down, kPedalAt);
    // No key is down in these frames, and that must not undo the mouse's press.
    Frame(5);
    EXPECT_TRUE(pedal->pressing);
    EXPECT_GT(pedal->input, 0.0f);
    Pointer(PointerPhase::Up, kPedalAt);
    Frame();
    EXPECT_FALSE(pedal->pressing);

    // The key held and let go while the mouse holds the pedal: the mouse still holds it.
    Pointer(PointerPhase::Down, kPedalAt);
    runtime->InputNow().PressKey("W");
    Frame();
    runtime->InputNow().ReleaseKey("W");
    Frame();
    EXPECT_TRUE(pedal->pressing);
    Pointer(PointerPhase::Up, kPedalAt);
    Frame();
    EXPECT_FALSE(pedal->pressing);
}

TEST_F(PedalButtonTest, DisablingReleasesAndEmptiesThePedal) {
    pedal->OnPress(true);
    Frame(10);
    pedal->SetEnabled(false);
    // Checked with no frame in between: disabling itself lets go and clears the 0.5 built up in
    // ten frames. Enabling again does not bring the press back.
    EXPECT_FALSE(pedal->pressing);
    EXPECT_FLOAT_EQ(pedal->input, 0.0f);
    pedal->SetEnabled(true);
    Frame(3);
    EXPECT_FLOAT_EQ(pedal->input, 0.0f);
}

}  // namespace
}  // namespace game::test
