// The consumption class at every band edge, the lamp on each physics step, and what a tick does
// to the tank, the needle, the icon and the scene once the tank runs dry.
#include <gtest/gtest.h>

#include <cmath>

#include "FuelScene.h"
#include "game/truck/FuelController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using platform::Color;

// One row of the consumption table. The rows fill it by position, so a reordered field changes
// their meaning. `factor` is what one tick adds to the tank state, which counts up from 0 (full)
// to past 100 (empty).
struct ClassCase {
    const char* what;
    float throttle;
    int gear;
    float speed;
    bool loaded;
    Color lamp;
    float factor;
};

// googletest finds this by argument-dependent lookup and names a failing row by its text; without
// it the row would print as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.what; }

constexpr Color kRed = FuelController::kRed;
constexpr Color kYellow = FuelController::kYellow;
constexpr Color kGreen = FuelController::kGreen;

const ClassCase kClasses[] = {
    {"no throttle at 150 idles", 0, 6, 150, false, kGreen, 0.01f},
    {"no throttle loaded in first gear idles", 0, 0, 20, true, kGreen, 0.01f},
    {"loaded, gear 5 at 95 yellow", 1, 5, 95, true, kYellow, 0.3f},
    {"loaded, gear 5 at exactly 90 yellow", 1, 5, 90, true, kYellow, 0.3f},
    {"loaded, gear 5 just under 90 green", 1, 5, 89.9f, true, kGreen, 0.2f},
    {"loaded, gear 5 at exactly 100 green", 1, 5, 100, true, kGreen, 0.2f},
    {"loaded, gear 5 at 100.5 red", 1, 5, 100.5f, true, kRed, 0.5f},
    {"loaded, gear 3 at 60 yellow", 0.5f, 3, 60, true, kYellow, 0.3f},
    {"loaded, gear 4 at 60 green", 0.5f, 4, 60, true, kGreen, 0.2f},
    {"loaded, gear 3 at 130: the low gear wins", 1, 3, 130, true, kYellow, 0.3f},
    {"empty, gear 2 at 60 yellow", 1, 2, 60, false, kYellow, 0.3f},
    {"empty, gear 3 at 60 green", 1, 3, 60, false, kGreen, 0.2f},
    {"empty, gear 5 at 95 green", 1, 5, 95, false, kGreen, 0.2f},
    {"empty, gear 5 at 110 yellow", 1, 5, 110, false, kYellow, 0.3f},
    {"empty, gear 5 at exactly 120 green", 1, 5, 120, false, kGreen, 0.2f},
    {"empty, gear 5 at 120.5 red", 1, 5, 120.5f, false, kRed, 0.5f},
    {"empty, gear 5 at 105 (red when loaded) green", 1, 5, 105, false, kGreen, 0.2f},
};

class ConsumptionClasses : public ::testing::TestWithParam<ClassCase> {};

// ClassOf is static and works from its four arguments alone, so these cases need no runtime, truck
// or scene.
TEST_P(ConsumptionClasses, PickLampAndFactor) {
    const ClassCase& c = GetParam();
    const ConsumptionClass got = FuelController::ClassOf(c.throttle, c.gear, c.speed, c.loaded);
    EXPECT_EQ(got.lamp, c.lamp);
    EXPECT_FLOAT_EQ(got.factor, c.factor);
}

INSTANTIATE_TEST_SUITE_P(BandEdges, ConsumptionClasses, ::testing::ValuesIn(kClasses));

// A gauge whose lamp, icon and needle are plain objects. Most tests call FixedUpdate or ConsumeGas
// by hand and never tick the runtime, so the start that zeroes the tank does not overwrite the
// values they set.
class FuelControllerTest : public FuelScene {
protected:
    FuelControllerTest() {
        platform::SceneObject& hud = runtime.CreateObject("FuelGauge");
        fuel = &hud.AddComponent<FuelController>();
        lamp = &runtime.CreateObject("Lamp").AddComponent<platform::Image>();
        icon = &runtime.CreateObject("Icon").AddComponent<platform::Image>();
        needle = &runtime.CreateObject("Needle");
        fuel->imageFuelEfficiency = lamp;
        fuel->imageFuelIcon = icon;
        fuel->needle = needle;
        // With these two values the needle's z angle runs from +90 degrees at state 0 through 0 at
        // 50 to -90 at 100.
        fuel->range = 180;
        fuel->offset = -90;
    }

    FuelController* fuel = nullptr;
    platform::Image* lamp = nullptr;
    platform::Image* icon = nullptr;
    platform::SceneObject* needle = nullptr;
};

// FixedUpdate alone is under test: it picks the lamp and stores the factor that a later ConsumeGas
// adds.
TEST_F(FuelControllerTest, TheLampFollowsEveryPhysicsStepOnceTheTruckIsFound) {
    FuelController::truckLoaded = true;
    lamp->color = {1, 1, 1, 1};
    fuel->FixedUpdate();  // no truck yet: nothing changes
    EXPECT_EQ(lamp->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(fuel->consumptionFactor, 0.0f);

    auto& truck = *Truck(0).GetComponent<platform::VehicleController>();
    fuel->FixedUpdate();  // finds it, and does no more in this step
    EXPECT_EQ(fuel->carController.Get(), &truck);
    EXPECT_EQ(lamp->color, (Color{1, 1, 1, 1}));

    struct Step {
        float throttle;
        int gear;
        float speed;
        Color lamp;
        float factor;
    };
    // Each step changes the class, so a value left from the step before would fail. The two green
    // steps differ only in factor, 0.01 idling and 0.2 driving. The yellow at 95 depends on
    // truckLoaded: unloaded, gear 5 at 95 is green.
    for (const Step& step : {Step{1, 5, 101, kRed, 0.5f}, Step{1, 5, 95, kYellow, 0.3f},
                             Step{0, 5, 95, kGreen, 0.01f}, Step{1, 6, 70, kGreen, 0.2f}}) {
        truck.throttleInput = step.throttle;
        truck.currentGear = step.gear;
        truck.speed = step.speed;
        fuel->FixedUpdate();
        EXPECT_EQ(lamp->color, step.lamp) << step.speed;
        EXPECT_FLOAT_EQ(fuel->consumptionFactor, step.factor) << step.speed;
    }
    // The flag is static and the FuelScene constructor does not reset it, so it would carry over
    // into the next test.
    FuelController::truckLoaded = false;
}

TEST_F(FuelControllerTest, TicksColourTheIconAtItsThresholds) {
    struct IconCase {
        float before;
        float factor;
        Color icon;
    };
    // ConsumeGas adds the factor first and colours by the sum: 49.5 + 0.5 = 50 stays grey, 50.25
    // turns yellow. The sums are exact in binary, so the edges are hit precisely. The last row
    // follows a red one and shows that the icon can go back to grey.
    for (const IconCase& c : {IconCase{49.5f, 0.5f, FuelController::kGrey},     // exactly 50
                              IconCase{50.0f, 0.25f, kYellow},                  // just above 50
                              IconCase{74.5f, 0.5f, kYellow},                   // exactly 75
                              IconCase{75.0f, 0.25f, kRed},                     // just above 75
                              IconCase{10.0f, 0.5f, FuelController::kGrey}}) {  // nearly full
        FuelController::currentGasTankState = c.before;
        fuel->consumptionFactor = c.factor;
        fuel->ConsumeGas();
        EXPECT_EQ(icon->color, c.icon) << c.before + c.factor;
    }
}

// Degrees from `expected` to `angle`, the shorter way round.
float AngleOff(float angle, float expected) {
    // std::remainder brings the difference into -180 to 180, so -90 and 270 count as the same
    // angle and 359.9995 is close to 0.
    return std::abs(std::remainder(angle - expected, 360.0f));
}

// The expected angle is -(range * state / 100 + offset). State 50 gives -(90 - 90) = 0, 50.5 gives
// -0.9 and 100 gives -90.
TEST_F(FuelControllerTest, TheNeedleTurnsByRangeAndOffset) {
    FuelController::currentGasTankState = 49.5f;
    fuel->consumptionFactor = 0.5f;
    fuel->ConsumeGas();
    // Half the tank used: half the range past the offset, clockwise.
    EXPECT_LT(AngleOff(needle->transform.LocalEulerAngles().z, -(180.0f * 0.5f - 90.0f)), 1e-3f);
    fuel->ConsumeGas();
    EXPECT_LT(AngleOff(needle->transform.LocalEulerAngles().z, -(180.0f * 0.505f - 90.0f)), 1e-3f);
    FuelController::currentGasTankState = 99.5f;
    fuel->ConsumeGas();
    EXPECT_LT(AngleOff(needle->transform.LocalEulerAngles().z, -90.0f), 1e-3f) << "empty";
}

// The report needs a state strictly above 100: the ticks reach 100, 100.5 and 101, and the last
// two call the scene. Steps of one half add up without rounding, so exact comparison holds.
TEST_F(FuelControllerTest, EmptyIsAboveOneHundredAndIsReportedOnEveryTick) {
    FuelController::currentGasTankState = 99.5f;
    fuel->consumptionFactor = 0.5f;
    fuel->ConsumeGas();
    EXPECT_EQ(FuelController::currentGasTankState, 100.0f);
    EXPECT_EQ(scene->outOfGasCalls, 0) << "exactly 100 is not yet out of gas";
    fuel->ConsumeGas();
    EXPECT_EQ(scene->outOfGasCalls, 1);
    fuel->ConsumeGas();
    EXPECT_EQ(scene->outOfGasCalls, 2) << "the scene decides to act once";
    EXPECT_EQ(FuelController::currentGasTankState, 101.0f) << "the state is not clamped";
}

// Here the runtime drives the controller. The tank and the flag begin at values other than their
// start values, so that the reset can be seen.
TEST_F(FuelControllerTest, StartFillsTheTankAndTicksEverySecondOfGameTime) {
    FuelController::currentGasTankState = 60;
    FuelController::truckLoaded = true;
    Truck(0).GetComponent<platform::VehicleController>()->throttleInput = 0;  // idling
    Run(0.5);
    EXPECT_EQ(FuelController::currentGasTankState, 0.0f);
    EXPECT_FALSE(FuelController::truckLoaded);
    Run(0.6);  // the first tick at 1 s
    EXPECT_FLOAT_EQ(FuelController::currentGasTankState, 0.01f);
    // The clock goes from 1.1 s to 3.1 s, which takes in the ticks at 2 s and 3 s, each adding the
    // idling 0.01.
    Run(2.0);
    EXPECT_FLOAT_EQ(FuelController::currentGasTankState, 0.03f);
    // While the game is paused the tank does not drain.
    platform::Time::SetTimeScale(0.0f);
    // These five seconds of frames would bring five more ticks if the timer ran on real time.
    Run(5.0);
    platform::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(FuelController::currentGasTankState, 0.03f);
}

}  // namespace
}  // namespace game
