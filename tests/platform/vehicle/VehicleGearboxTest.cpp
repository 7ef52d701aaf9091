// The automatic gearbox on its own: direction changes by held pedals at a standstill,
// neutral, and gear changes with their changing phase.
#include <gtest/gtest.h>

#include <vector>

#include "platform/vehicle/VehicleGearbox.h"

namespace platform {
namespace {

const std::vector<float> kRatios{10, 7, 5};
const GearboxSettings kSettings{&kRatios, 9, 2000, 1000, 0.4f};
constexpr float kDt = 0.02f;

// Steps the box for `seconds` with fixed pedals, speed and engine speed.
void Hold(VehicleGearbox& box, float seconds, float throttle, float brake, float speed, float rpm) {
    for (float t = 0; t < seconds - 1e-4f; t += kDt)
        box.Step(kDt, throttle, brake, speed, rpm, kSettings);
}

TEST(VehicleGearbox, PedalsAtAStandstillPickTheDirection) {
    struct Case {
        const char* what;
        float throttle, brake, speed, seconds;
        int direction;
    };
    const Case cases[] = {
        {"brake held long enough reverses", 0, 1, 0, 0.4f, -1},
        {"a tap of the brake does not", 0, 1, 0, 0.1f, 1},
        {"brake while rolling does not", 0, 1, 3, 1.0f, 1},
        {"brake with gas does not", 1, 1, 0, 1.0f, 1},
    };
    for (const Case& c : cases) {
        VehicleGearbox box;
        Hold(box, c.seconds, c.throttle, c.brake, c.speed, 800);
        EXPECT_EQ(box.Direction(), c.direction) << c.what;
    }
    VehicleGearbox box;
    Hold(box, 0.4f, 0, 1, 0, 800);
    ASSERT_EQ(box.Direction(), -1);
    EXPECT_EQ(box.DrivePedal(0.2f, 0.7f), 0.7f);  // in reverse the brake pedal drives
    Hold(box, 0.4f, 1, 0, 0, 800);
    EXPECT_EQ(box.Direction(), 1);
}

TEST(VehicleGearbox, NeutralOnlyWhileStoppedWithoutThrottle) {
    VehicleGearbox box;
    Hold(box, 0.1f, 0, 0, 0, 600);
    EXPECT_TRUE(box.Neutral());
    Hold(box, 0.1f, 0.5f, 0, 0, 600);
    EXPECT_FALSE(box.Neutral());
    Hold(box, 0.1f, 0, 0, 5, 1500);
    EXPECT_FALSE(box.Neutral());
}

TEST(VehicleGearbox, ChangesGearByEngineSpeedAndWaitsOutTheChange) {
    VehicleGearbox box;
    box.Step(kDt, 1, 0, 5, 2100, kSettings);
    EXPECT_EQ(box.Gear(), 1);
    EXPECT_TRUE(box.Changing());
    Hold(box, 0.3f, 1, 0, 5, 2100);  // still changing: no second step up
    EXPECT_EQ(box.Gear(), 1);
    Hold(box, 0.2f, 1, 0, 5, 2100);
    EXPECT_EQ(box.Gear(), 2);
    Hold(box, 1.0f, 1, 0, 5, 2100);
    EXPECT_EQ(box.Gear(), 2);       // top gear
    Hold(box, 0.3f, 1, 0, 5, 900);  // one step down, then the change phase
    EXPECT_EQ(box.Gear(), 1);
    EXPECT_FLOAT_EQ(box.Ratio(kSettings), 7);
}

}  // namespace
}  // namespace platform
