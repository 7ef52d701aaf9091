// The dashboard: the shared speed, the needles, the digital speed, the gear indicator and the
// speed-alert lamp, each physics step from the player's truck.
#include <gtest/gtest.h>

#include <cmath>

#include "CockpitFixture.h"
#include "game/cockpit/DashBoard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace game::test {
namespace {

// Sets the readings of a truck by hand, runs one physics step and checks what the dashboard made
// of them. The dashboard reaches the truck through the static DriveState::truck, and the fixture
// points that and this file's pointer at the same vehicle. Speed and speed limit are statics of
// the dashboard as well, so they outlive a test unless the fixtures put them back. Each test
// follows the same order: write the inputs, call PhysicsStep, then read angles, texts and colours.
platform::VehicleController* truck = nullptr;

class DashBoardTest : public CockpitFixture {
protected:
    DashBoardTest() {
        // A stand-in without a body: the vehicle physics leaves its readings alone.
        truck = &runtime->CreateObject("Truck").AddComponent<platform::VehicleController>();
        truck->neutralGear = false;
        DriveState::truck = truck;
        platform::SceneObject& panel = MakeRect("DashBoard", {0, 0}, {400, 200});
        // The dashboard has to exist before the calls below, because MakeImage and MakeLabel hang
        // their objects under its owner.
        dashboard = &panel.AddComponent<DashBoard>();
        dashboard->imageSpeedAlert = &MakeImage("ImageSpeedAlert");
        dashboard->tachoMeterNeedle = &MakeImage("TachoMeterNeedle");
        dashboard->speedoMeterNeedle = &MakeImage("SpeedoMeterNeedle");
        dashboard->textSpeedometer = &MakeLabel("TextSpeedometer");
        dashboard->textGearPosition = &MakeLabel("TextGearPosition");
    }
    // This runs before the base destructor, so the pointer is cleared before the runtime destroys
    // the vehicle behind it.
    ~DashBoardTest() override { truck = nullptr; }

    platform::Image& MakeImage(const char* name) {
        return dashboard->Owner().CreateChild(name).AddComponent<platform::Image>();
    }
    platform::Text& MakeLabel(const char* name) {
        return dashboard->Owner().CreateChild(name).AddComponent<platform::Text>();
    }

    static bool Turned(const platform::Ref<platform::Image>& needle, float clockwiseDegrees) {
        // Clockwise on the screen is a negative turn about z.
        const platform::Quat expected = platform::QuatFromEulerDegrees({0, 0, -clockwiseDegrees});
        return std::abs(glm::dot(needle->GetTransform().localRotation, expected)) > 1.0f - 1e-6f;
    }

    DashBoard* dashboard = nullptr;
};

TEST_F(DashBoardTest, NeedlesTurnClockwiseFromTheirBaseAngles) {
    struct Case {
        float rpm, maxRpm, sweep, tachoBase, tachoAngle;
        float speed, factor, speedoBase, speedoAngle;
    };
    // The tachometer angle is base plus sweep times the share of maxRPM, and that share stays
    // within 0 and 1: 1100 of 2200 gives -120 + 0.5 * 240 = 0, while 2600 counts as full and gives
    // 120. A maxRPM of 0 leaves the needle at its base angle. The speedometer angle is base plus
    // speed times factor: -120 + 40 * 2 = -40.
    const Case cases[] = {
        {1100, 2200, 240, -120, 0, 0, 1, 0, 0},          // half the range: straight up
        {2200, 2200, 240, -120, 120, 40, 2, -120, -40},  // the scale's end
        {0, 2200, 240, 15, 15, 100, 0.75f, -90, -15},
        {1500, 3000, 180, 0, 90, 0, 1, 0, 0},       // another engine, another span
        {2600, 2200, 240, -120, 120, 0, 1, 0, 0},   // past the limiter the needle waits
        {-300, 2200, 240, -120, -120, 0, 1, 0, 0},  // spun backwards: at rest
        {1500, 0, 240, -120, -120, 0, 1, 0, 0},     // no range in the data: at rest
    };
    for (const Case& c : cases) {
        truck->engineRPM = c.rpm;
        truck->maxRPM = c.maxRpm;
        dashboard->tachoMeterSweep = c.sweep;
        truck->speed = c.speed;
        dashboard->tachoMeterNeedleAngle = c.tachoBase;
        dashboard->speedoMeterFactor = c.factor;
        dashboard->speedoMeterNeedleAngle = c.speedoBase;
        PhysicsStep();
        EXPECT_FLOAT_EQ(dashboard->actualtachoMeterNeedleAngle, c.tachoAngle) << c.rpm;
        EXPECT_FLOAT_EQ(dashboard->actualspeedoMeterNeedleAngle, c.speedoAngle) << c.speed;
        EXPECT_TRUE(Turned(dashboard->tachoMeterNeedle, c.tachoAngle)) << c.rpm;
        EXPECT_TRUE(Turned(dashboard->speedoMeterNeedle, c.speedoAngle)) << c.speed;
        // The step also publishes the speed in the static, unscaled by the needle's factor.
        EXPECT_FLOAT_EQ(DashBoard::speedoMeterVelo, c.speed);
    }
}

TEST_F(DashBoardTest, SpeedoMeterFactorIsRaisedToItsFloorAndKept) {
    dashboard->speedoMeterFactor = 0.2f;
    truck->speed = 60;
    PhysicsStep();
    EXPECT_FLOAT_EQ(dashboard->speedoMeterFactor, 0.5f);
    // 60 * 0.5 = 30; the factor of 0.2 as set would have given 12. The line above shows that the
    // raised value is written back to the field.
    EXPECT_FLOAT_EQ(dashboard->actualspeedoMeterNeedleAngle, 30.0f);
}

TEST_F(DashBoardTest, WithoutASpeedoNeedleTheSpeedIsTextRoundedHalfToEven) {
    struct Case {
        float speed;
        DashBoard::Unit unit;
        const char* text;
    };
    // Both halves go to the even neighbour: 45.5 becomes 46, but 44.5 becomes 44. The unit changes
    // only the suffix, so 80.4 reads 80 in Mph without any conversion.
    const Case cases[] = {
        {45.5f, DashBoard::Unit::Kmh, "46 / Kmh"},
        {44.5f, DashBoard::Unit::Kmh, "44 / Kmh"},
        {0.0f, DashBoard::Unit::Kmh, "0 / Kmh"},
        {80.4f, DashBoard::Unit::Mph, "80 / Mph"},
    };
    // The digital text is written only when there is no needle, so the needle is removed first.
    dashboard->speedoMeterNeedle = nullptr;
    for (const Case& c : cases) {
        truck->speed = c.speed;
        dashboard->digitalSpeedoUnit = c.unit;
        PhysicsStep();
        EXPECT_EQ(dashboard->textSpeedometer->text, c.text);
    }
}

TEST_F(DashBoardTest, ASpeedoNeedleLeavesTheDigitalTextAlone) {
    // A marker the dashboard would not write itself, so any update of the text would show.
    dashboard->textSpeedometer->text = "--";
    truck->speed = 50;
    PhysicsStep();
    EXPECT_EQ(dashboard->textSpeedometer->text, "--");
}

TEST_F(DashBoardTest, GearIndicator) {
    struct Case {
        bool neutral, changing;
        int direction, gear;
        const char* text;
    };
    // Neutral and a gear change come before the gear number, and gears count from zero: gear 5
    // reads 6. Direction -1 reads R whatever the number would be.
    const Case cases[] = {
        {true, false, 1, 0, "N"},  {false, true, 1, 2, "N"},   {false, false, 1, 0, "1"},
        {false, false, 1, 5, "6"}, {false, false, -1, 0, "R"},
    };
    for (const Case& c : cases) {
        truck->neutralGear = c.neutral;
        truck->changingGear = c.changing;
        truck->direction = c.direction;
        truck->currentGear = c.gear;
        PhysicsStep();
        EXPECT_EQ(dashboard->textGearPosition->text, c.text);
    }
}

TEST_F(DashBoardTest, ReversingShowsItsSpeedAndR) {
    truck->direction = -1;
    // The speed stays positive in reverse; only the direction makes the indicator show R.
    truck->speed = 12;
    PhysicsStep();
    EXPECT_FLOAT_EQ(DashBoard::speedoMeterVelo, 12.0f);
    EXPECT_EQ(dashboard->textGearPosition->text, "R");
}

TEST_F(DashBoardTest, AlertLampTurnsRedOnlyAboveTheLimit) {
    DashBoard::currentSpeedLimit = 60;
    struct Case {
        float speed;
        platform::Color lamp;
    };
    // The limit itself is still allowed: 60 keeps the normal colour and 60.01 turns the lamp red.
    const Case cases[] = {
        {59.0f, DashBoard::kWithinLimitColor},
        {60.0f, DashBoard::kWithinLimitColor},
        {60.01f, DashBoard::kOverLimitColor},
        {95.0f, DashBoard::kOverLimitColor},
    };
    for (const Case& c : cases) {
        truck->speed = c.speed;
        PhysicsStep();
        EXPECT_EQ(dashboard->imageSpeedAlert->color, c.lamp) << c.speed;
    }
}

TEST_F(DashBoardTest, WithoutATruckTheGaugesHoldTheirLastReading) {
    DashBoard::currentSpeedLimit = 70;
    truck->speed = 80;
    truck->engineRPM = 1500;
    truck->maxRPM = 3000;
    dashboard->tachoMeterSweep = 60;
    PhysicsStep();
    // The first step has left readings to hold: speed 80, and a needle at half of its 60 degree
    // sweep, which is 30.
    DriveState::truck = nullptr;
    // The factor is lowered only after the truck is gone, so the floor of 0.5 seen below must come
    // from a step without a truck.
    dashboard->speedoMeterFactor = 0.1f;
    PhysicsStep();
    EXPECT_FLOAT_EQ(DashBoard::speedoMeterVelo, 80.0f);
    EXPECT_FLOAT_EQ(dashboard->actualtachoMeterNeedleAngle, 30.0f);
    // What needs no truck still runs.
    EXPECT_FLOAT_EQ(dashboard->speedoMeterFactor, 0.5f);
    // The held speed of 80 is still above the limit of 70, so the lamp stays red.
    EXPECT_EQ(dashboard->imageSpeedAlert->color, DashBoard::kOverLimitColor);
}

}  // namespace
}  // namespace game::test
