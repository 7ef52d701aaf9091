// The on-screen wheel: its reading, the finger tracking round the centre, the dead zone and
// the per-frame return to centre.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CockpitFixture.h"
#include "game/cockpit/SteeringWheel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game::test {
namespace {

using platform::PointerPhase;
using platform::Vec2;

// The wheel sits at the centre of the 1280x720 canvas.
constexpr Vec2 kCenter{640.0f, 360.0f};
constexpr Vec2 kAbove = kCenter + Vec2(0, 100);
constexpr float kStepDegrees = 10.0f;
constexpr Vec2 kRight = kCenter + Vec2(100, 0);
constexpr Vec2 kBelow = kCenter + Vec2(0, -100);
constexpr Vec2 kLeft = kCenter + Vec2(-100, 0);

// A point 100 units from the centre, `degrees` clockwise from straight above.
Vec2 OnCircle(float degrees) {
    const float radians = glm::radians(degrees);
    return kCenter + 100.0f * Vec2(std::sin(radians), std::cos(radians));
}

// Points every 10 degrees clockwise from `from` to `to`.
std::vector<Vec2> Arc(float from, float to) {
    std::vector<Vec2> points;
    for (float degrees = from; degrees <= to; degrees += kStepDegrees) {
        points.push_back(OnCircle(degrees));
    }
    return points;
}

class SteeringWheelTest : public CockpitFixture {
protected:
    SteeringWheelTest() {
        platform::SceneObject& object = MakeRect("SteeringWheelController", {0, 0}, {300, 300});
        wheel = &object.AddComponent<SteeringWheel>();
        wheel->steeringWheel = &object.AddComponent<platform::Image>();
        Frame();
    }

    // Presses at `from` and drags through `path`, a frame per point.
    void Drag(Vec2 from, const std::vector<Vec2>& path) {
        Pointer(PointerPhase::Down, from);
        for (Vec2 at : path) Pointer(PointerPhase::Drag, at);
    }

    float Alpha() const { return wheel->canvasGroup->alpha; }

    SteeringWheel* wheel = nullptr;
};

TEST(SteeringWheelReading, InputIsInHundredthsRoundedHalfToEvenAndAngleRoundsDown) {
    struct Case {
        float angle, maxAngle, input;
        int wholeAngle;
    };
    const Case cases[] = {
        {250.0f, 500.0f, 0.5f, 250},
        {500.0f, 500.0f, 1.0f, 500},
        {-1.25f, 500.0f, 0.0f, -2},
        {-500.0f, 500.0f, -1.0f, -500},
        {2.5f, 500.0f, 0.0f, 2},
        {7.5f, 500.0f, 0.02f, 7},
        {24.9f, 500.0f, 0.05f, 24},
        {90.0f, 180.0f, 0.5f, 90},
        // A wheel without travel steers nowhere rather than to infinity.
        {10.0f, 0.0f, 0.0f, 10},
    };
    for (const Case& c : cases) {
        SteeringWheel wheel;
        wheel.wheelAngle = c.angle;
        wheel.maxAngle = c.maxAngle;
        EXPECT_FLOAT_EQ(wheel.GetInput(), c.input) << "angle " << c.angle;
        EXPECT_EQ(wheel.GetAngle(), c.wholeAngle) << "angle " << c.angle;
    }
}

TEST_F(SteeringWheelTest, StartTakesThePictureAndIsTheLastWheel) {
    EXPECT_EQ(SteeringWheel::instance.Get(), wheel);
    ASSERT_TRUE(wheel->wheelRect);
    ASSERT_TRUE(wheel->canvasGroup);
    ASSERT_TRUE(wheel->eventTrigger);
    EXPECT_FLOAT_EQ(wheel->wheelCenter.x, kCenter.x);
    EXPECT_FLOAT_EQ(wheel->wheelCenter.y, kCenter.y);
    EXPECT_FLOAT_EQ(Alpha(), wheel->defaultAlpha);
}

TEST_F(SteeringWheelTest, FingerClockwiseRoundTheCentreTurnsRightOnBothHalves) {
    // Down the right half, then up the left: both turn the wheel clockwise. The step that
    // crosses the vertical through the centre counts for nothing, the directions being unsigned.
    Drag(OnCircle(5), Arc(15, 175));
    EXPECT_NEAR(wheel->wheelAngle, 170.0f, 1e-2f);
    EXPECT_TRUE(wheel->isPressed());
    EXPECT_FLOAT_EQ(Alpha(), wheel->activeAlpha);
    for (Vec2 at : Arc(185, 355)) Pointer(PointerPhase::Drag, at);
    EXPECT_NEAR(wheel->wheelAngle, 340.0f, 1e-2f);
    // The picture shows the angle, clockwise on screen.
    const platform::Quat expected = platform::QuatFromEulerDegrees({0, 0, -wheel->wheelAngle});
    EXPECT_NEAR(std::abs(glm::dot(wheel->GetTransform().Rotation(), expected)), 1.0f, 1e-5f);

    // A second round stops at the limit ...
    for (Vec2 at : Arc(365, 605)) Pointer(PointerPhase::Drag, at);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 500.0f);
    // ... and coming back from the stop turns the wheel back at once.
    Pointer(PointerPhase::Drag, OnCircle(595));
    EXPECT_NEAR(wheel->wheelAngle, 490.0f, 1e-2f);
}

TEST_F(SteeringWheelTest, CounterClockwiseStopsAtTheLeftLimit) {
    wheel->maxAngle = 120.0f;
    Drag(kAbove, {kLeft, kBelow});
    EXPECT_FLOAT_EQ(wheel->wheelAngle, -120.0f);
    EXPECT_FLOAT_EQ(wheel->GetInput(), -1.0f);
}

TEST_F(SteeringWheelTest, DeadZoneNeitherTurnsNorJumpsOnLeaving) {
    // Within the dead zone the finger's direction is 45 degrees away from where it went down.
    Drag(kRight, {kCenter + Vec2(2, 2)});
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
    // Out again at the same 45 degrees: nothing moved since the dead zone.
    Pointer(PointerPhase::Drag, kCenter + Vec2(100, 100));
    EXPECT_NEAR(wheel->wheelAngle, 0.0f, 1e-3f);
}

TEST_F(SteeringWheelTest, ReleasedWheelReturnsByItsSpeedPerFrameAndSnapsToCentre) {
    struct Case {
        float start;
        std::vector<float> frames;
    };
    const Case cases[] = {
        {25.0f, {15.0f, 5.0f, 0.0f, 0.0f}},
        {-25.0f, {-15.0f, -5.0f, 0.0f}},
        {10.0f, {0.0f, 0.0f}},  // exactly one step away: a move, not a snap
    };
    for (const Case& c : cases) {
        wheel->wheelAngle = c.start;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Frame();
            EXPECT_FLOAT_EQ(wheel->wheelAngle, c.frames[i]) << "from " << c.start << " frame " << i;
        }
    }
    // Per frame, not per second: a long frame returns no further.
    wheel->wheelAngle = 25.0f;
    runtime->Tick(0.25);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 15.0f);
}

TEST_F(SteeringWheelTest, TapWithoutDragKeepsTheWheelHeldUntilADragEnds) {
    wheel->wheelAngle = 30.0f;
    Pointer(PointerPhase::Down, kAbove);
    Pointer(PointerPhase::Up, kAbove);
    Frame(5);
    EXPECT_TRUE(wheel->isPressed());
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 30.0f);

    Drag(kAbove, {kRight});
    Pointer(PointerPhase::Up, kRight);
    // The frame of the release already starts the return from 120.
    EXPECT_FALSE(wheel->isPressed());
    EXPECT_NEAR(wheel->wheelAngle, 110.0f, 1e-3f);
    Frame();
    EXPECT_NEAR(wheel->wheelAngle, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(), wheel->defaultAlpha);
}

TEST_F(SteeringWheelTest, HeldWheelThatIsNotInteractableKeepsItsAngle) {
    wheel->Interactable = false;
    wheel->wheelAngle = 40.0f;
    Drag(kAbove, {kRight, kBelow});
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 40.0f);
}

}  // namespace
}  // namespace game::test
