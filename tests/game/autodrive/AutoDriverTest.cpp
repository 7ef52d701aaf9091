// The driving bot on the flat test track with real physics: a square corner, an S-curve, the stop
// inside the circle, failures, and the same run twice.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AutoDriveTrack.h"
#include "game/drive/DriveState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {
namespace {

using platform::Vec3;

// Drives the bot over short routes and checks where the truck ends up, how fast it went and what
// it wrote to the controls. Each test builds its own AutoDriveTrack, whose constructor resets the
// static input and speed limits, so a test's own limit has to be set after the track is made and
// is undone when the track goes. Tests of a complete drive assert the arrival before judging its
// other results, and print the bot's failure text if it did not arrive.
constexpr float kRadius = 6;
const std::vector<Vec3> kLShape{{0, 0, 0}, {0, 0, 120}, {-80, 0, 120}};

// Leaves out the height, because the routes are drawn at y = 0 while the truck's position has a
// height of its own.
float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// At the plain rate and at the driving scene's time scale, where each frame holds a whole physics
// step.
class SquareCorner : public ::testing::TestWithParam<float> {};

TEST_P(SquareCorner, TakenSlowlyThenTheTruckStopsInsideTheCircle) {
    AutoDriveTrack track;
    track.runtime.Clock().timeScale = GetParam();
    // Starts far above any expected speed: if the truck never comes within 8 m of the corner, it
    // stays at 1000 and the check against 18 fails instead of passing unnoticed.
    float cornerSpeed = 1000;
    const DriveRecord record = track.Drive(kLShape, kRadius, 120, [&] {
        if (FlatDistance(track.TruckPosition(), kLShape[1]) < 8) {
            cornerSpeed = std::min(cornerSpeed, track.truck->speed);
        }
    });
    // Only recorded in the test report for comparing runs; no check depends on it.
    RecordProperty("seconds", std::to_string(record.gameSeconds));
    RecordProperty("cornerKmh", std::to_string(cornerSpeed));
    ASSERT_TRUE(track.driver->HasArrived()) << track.driver->failure;
    EXPECT_LE(FlatDistance(track.TruckPosition(), kLShape.back()), kRadius);
    EXPECT_LT(track.truck->speed, 1.0f);
    EXPECT_GT(record.topSpeed, 35.0f);
    EXPECT_LT(cornerSpeed, 18.0f);
    EXPECT_LT(record.worstOffset, 4.0f);
    EXPECT_TRUE(record.controlsInRange);

    // Arrived, it holds the truck with the handbrake and the gearbox stays in forward.
    for (int i = 0; i < 120; ++i) track.Frame();
    EXPECT_LT(track.truck->speed, 1.0f);
    EXPECT_EQ(track.truck->direction, 1);
    EXPECT_EQ(platform::VehiclePlayerInput::handbrake, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SquareCorner, ::testing::Values(1.0f, 1.2f));

TEST(AutoDriver, FollowsAnSCurveCloselyAtALimitedSpeed) {
    std::vector<Vec3> curve;
    for (int z = 0; z <= 240; z += 5) {
        // One full wave every 120 m, 12 m to either side: x is 12 at z = 30 and -12 at z = 90, so
        // the route holds two whole waves.
        const float x = 12 * std::sin(2 * 3.14159265f * static_cast<float>(z) / 120);
        curve.push_back({x, 0, static_cast<float>(z)});
    }
    AutoDriveTrack track;
    DriveState::speedLimit = 30;
    const DriveRecord record = track.Drive(curve, kRadius, 120);
    RecordProperty("worstOffset", std::to_string(record.worstOffset));
    ASSERT_TRUE(track.driver->HasArrived()) << track.driver->failure;
    EXPECT_LT(record.worstOffset, 2.5f);
    EXPECT_LT(record.topSpeed, 32.0f);
    EXPECT_TRUE(record.controlsInRange);
}

TEST(AutoDriver, CruisesAtThePostedLimitPlusTheSetOverSpeed) {
    const std::vector<Vec3> straight{{0, 0, 0}, {0, 0, 500}};
    const struct {
        float limit, overSpeed;
        // The band runs from 3 below to 2 above the limit plus the over-speed: 30 + 15 gives 42 to
        // 47, the same as a posted 45.
        float slowest, fastest;  // km/h, the top speed of the drive
    } cases[] = {{30, 0, 27, 32}, {45, 0, 42, 47}, {30, 15, 42, 47}};
    for (const auto& c : cases) {
        AutoDriveTrack track;
        DriveState::speedLimit = c.limit;
        AutoDriver::overSpeed = c.overSpeed;
        const DriveRecord record = track.Drive(straight, kRadius, 120);
        ASSERT_TRUE(track.driver->HasArrived()) << track.driver->failure;
        EXPECT_GT(record.topSpeed, c.slowest) << c.limit << " + " << c.overSpeed;
        EXPECT_LT(record.topSpeed, c.fastest) << c.limit << " + " << c.overSpeed;
    }
}

// The HUD's controls write the player's values in every update, all released here.
class ReleasedHud : public platform::Behaviour {
public:
    void Update() override { platform::VehiclePlayerInput::Reset(); }
};

TEST(AutoDriver, ItsValuesStandOverTheHudsOfTheSameFrame) {
    AutoDriveTrack track;
    // The HUD is created after the track has made its bot, so the bot cannot count on being the
    // newer object for its values to stand.
    track.runtime.CreateObject("Hud").AddComponent<ReleasedHud>();
    track.Drive(kLShape, kRadius, 120);
    ASSERT_TRUE(track.driver->HasArrived()) << track.driver->failure;
    EXPECT_LE(FlatDistance(track.TruckPosition(), kLShape.back()), kRadius);
}

TEST(AutoDriver, TwoRunsEndInTheSamePlace) {
    Vec3 ends[2];
    for (Vec3& end : ends) {
        AutoDriveTrack track;
        track.Drive(kLShape, kRadius, 120);
        end = track.TruckPosition();
    }
    // Compared without a tolerance, so the smallest difference between the two runs shows.
    EXPECT_EQ(ends[0], ends[1]);
}

TEST(AutoDriver, FailsAtOnceWithoutATruckOrARoute) {
    AutoDriveTrack track;
    const std::vector<Vec3> noRoute;
    struct Case {
        const char* name;
        platform::VehicleController* truck;
        std::span<const Vec3> route;
    } cases[] = {{"no truck", nullptr, kLShape}, {"no route", track.truck, noRoute}};
    for (const Case& c : cases) {
        // The goal is a real point in both rows, so an empty route has to fail even though there
        // is somewhere to go.
        track.driver->Drive(c.truck, c.route, {0, 0, 50}, kRadius);
        EXPECT_TRUE(track.driver->HasFailed()) << c.name;
        EXPECT_FALSE(track.driver->failure.empty()) << c.name;
    }
}

TEST(AutoDriver, LetsGoOfTheControlsWhenDisabled) {
    AutoDriveTrack track;
    // Five seconds at the track's 50 km/h cover at most about 70 m of the 200 m route, so the bot
    // is still under way, short of the corner at 120 m.
    track.Drive(kLShape, kRadius, 5);
    ASSERT_TRUE(track.driver->IsDriving());
    // Without a pressed throttle here, the zero expected after disabling would prove nothing.
    ASSERT_GT(platform::VehiclePlayerInput::throttle, 0.0f);
    track.driver->SetEnabled(false);
    track.Frame();
    EXPECT_EQ(platform::VehiclePlayerInput::throttle, 0.0f);
    EXPECT_EQ(platform::VehiclePlayerInput::steer, 0.0f);
}

}  // namespace
}  // namespace game::test
