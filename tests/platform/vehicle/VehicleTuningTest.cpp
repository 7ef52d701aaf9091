// The test truck's driving figures on the test track: acceleration, top speed, braking,
// climbing, resting on its springs, reversing, the gearbox and determinism.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestTrack.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace platform::test {
namespace {

using VehicleTuning = TestTrack;

// Measures the truck by setting the static player input and stepping frames until a condition
// holds or the time runs out. The tests compare the time used, the distance or the state
// afterwards with fixed bounds, and some record the figure as a test property. Forward speed here
// is signed and comes from the body's velocity, while the controller's own speed is checked never
// to go below zero. The last test steps frames itself, to repeat a drive exactly.
float ForwardSpeed(const SceneObject& truck) {
    return glm::dot(truck.GetComponent<RigidBody>()->Velocity(), truck.transform.Forward());
}

TEST_F(VehicleTuning, ReachesSixtyInTenToTwentyFiveSecondsAndTopsOutBetween100And140) {
    VehicleController& truck = PlaceTruck(kStraightStart);
    VehiclePlayerInput::throttle = 1;
    // On a timeout this is at least 40, so the upper bound below also catches a truck that never
    // gets there.
    float toSixty = RunUntil(40, [&] { return truck.speed >= 60; });
    EXPECT_GE(toSixty, 10.0f);
    EXPECT_LE(toSixty, 25.0f);
    float top = 0;
    // The throttle is still down. The probe never ends the run, so the maximum covers the full 150
    // s.
    RunUntil(150, [&] {
        top = std::max(top, truck.speed);
        return false;
    });
    RecordProperty("secondsToSixty", std::to_string(toSixty));
    RecordProperty("topSpeedKmh", std::to_string(top));
    EXPECT_GE(top, 100.0f);
    EXPECT_LE(top, 140.0f);
}

TEST_F(VehicleTuning, FullBrakeFromEightyStopsWithinSeventyMetres) {
    VehicleController& truck = PlaceTruck(kStraightStart);
    VehiclePlayerInput::throttle = 1;
    // RunUntil returns less than its limit only if the condition was met in time, so this also
    // proves that 80 was reached before braking starts.
    ASSERT_LT(RunUntil(60, [&] { return truck.speed >= 80; }), 60.0f);
    VehiclePlayerInput::throttle = 0;
    VehiclePlayerInput::brake = 1;
    const Vec3 from = truck_->transform.Position();
    ASSERT_LT(RunUntil(20, [&] { return truck.speed < 0.5f; }), 20.0f);
    // Straight-line distance from the point where the brake went on. From 80 km/h, about 22.2 m/s,
    // stopping in 70 m takes a mean deceleration of about 3.5 m/s².
    const float distance = glm::length(truck_->transform.Position() - from);
    RecordProperty("stoppingMetres", std::to_string(distance));
    EXPECT_LE(distance, 70.0f);
}

TEST_F(VehicleTuning, ClimbsTheTenPercentRampFromRest) {
    PlaceTruck(kRampLaneStart);
    VehiclePlayerInput::throttle = 1;
    // The ramp rises 10 m over 100 m; its top deck is at 9.95 m.
    float used = RunUntil(60, [&] { return truck_->transform.Position().y > 9.0f; });
    RecordProperty("secondsToTop", std::to_string(used));
    EXPECT_LT(used, 60.0f);
}

// Springs in proportion to the load, as each truck model is tuned; what is checked is
// that nothing caps the suspension below what a heavy truck needs.
class SuspensionLoad : public TestTrack, public ::testing::WithParamInterface<float> {};

// Each mass gets three more seconds after the one in PlaceTruck. Springs are scaled with the mass,
// so the same compression bounds fit every load, and the low final speed shows that the body has
// come to rest.
TEST_P(SuspensionLoad, BodyRestsOnItsSprings) {
    PlaceTruck(kStraightStart, GetParam());
    RunFor(3);
    for (WheelCollider* w : truck_->GetComponentsInChildren<WheelCollider>()) {
        EXPECT_TRUE(w->IsGrounded()) << w->Owner().name;
        EXPECT_GT(w->Compression(), 0.1f) << w->Owner().name;
        EXPECT_LT(w->Compression(), 0.9f) << w->Owner().name;
    }
    EXPECT_LT(glm::length(truck_->GetComponent<RigidBody>()->Velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(OneToFortyTonnes, SuspensionLoad,
                         ::testing::Values(1000.0f, 5000.0f, 9000.0f, 20000.0f, 40000.0f));

TEST_F(VehicleTuning, HeldBrakeAtStandstillReversesAndGasDrivesForwardAgain) {
    VehicleController& truck = PlaceTruck(kStraightStart);
    bool speedNeverNegative = true;
    // Runs each frame, so a single negative reading is remembered to the end of the test.
    auto watch = [&] {
        speedNeverNegative = speedNeverNegative && truck.speed >= 0;
        return false;
    };
    VehiclePlayerInput::brake = 1;
    RunUntil(4, watch);
    EXPECT_EQ(truck.direction, -1);
    EXPECT_TRUE(truck.reverseLightsOn);
    // The signed speed shows that the truck really moves backwards. The reading below is positive
    // in reverse too: 1 m/s backwards is 3.6 km/h, above its bound of 3.
    EXPECT_LT(ForwardSpeed(*truck_), -1.0f);
    EXPECT_GT(truck.speed, 3.0f);

    VehiclePlayerInput::brake = 0;
    VehiclePlayerInput::throttle = 1;
    RunUntil(8, [&] {
        // Called for its record only; its result is dropped, since the next line decides when to
        // stop.
        watch();
        return truck.direction == 1 && ForwardSpeed(*truck_) > 1.0f;
    });
    EXPECT_EQ(truck.direction, 1);
    EXPECT_FALSE(truck.reverseLightsOn);
    EXPECT_GT(ForwardSpeed(*truck_), 1.0f);
    EXPECT_TRUE(speedNeverNegative);
}

TEST_F(VehicleTuning, GearCountsUpWithSpeedAndEachChangeRaisesTheFlag) {
    VehicleController& truck = PlaceTruck(kStraightStart);
    EXPECT_TRUE(truck.neutralGear);
    VehiclePlayerInput::throttle = 1;
    int gear = truck.currentGear;
    int changes = 0;
    bool everDown = false, flagMissed = false;
    RunUntil(120, [&] {
        if (truck.currentGear != gear) {
            everDown = everDown || truck.currentGear < gear;
            // The flag has to be up in the same frame in which the new gear is first seen, so it
            // is read before the stored gear is updated.
            flagMissed = flagMissed || !truck.changingGear;
            gear = truck.currentGear;
            ++changes;
        }
        return false;
    });
    EXPECT_FALSE(everDown);
    EXPECT_FALSE(flagMissed);
    EXPECT_GE(changes, 7);
    EXPECT_GE(truck.currentGear, 7);
    EXPECT_FALSE(truck.neutralGear);
}

// The same inputs, frame for frame, in two fresh runtimes.
std::vector<Vec3> DriveSequence() {
    // The fixture is used as a plain object: the empty TestBody makes it concrete, and Drive calls
    // SetUp and TearDown itself because no test runner does it here. Each call of DriveSequence
    // thus gets its own runtime and freshly reset input.
    struct Run : TestTrack {
        void TestBody() override {}
        std::vector<Vec3> Drive() {
            SetUp();
            PlaceTruck(kStraightStart);
            std::vector<Vec3> path;
            for (int frame = 0; frame < 900; ++frame) {
                // 900 frames are 15 s: full throttle up to frame 499, coasting for 100 frames,
                // then braking at 0.7. Steering is 0.6 from frame 200 to 399 and -0.2 otherwise.
                VehiclePlayerInput::throttle = frame < 500 ? 1.0f : 0.0f;
                VehiclePlayerInput::brake = frame >= 600 ? 0.7f : 0.0f;
                VehiclePlayerInput::steer = frame >= 200 && frame < 400 ? 0.6f : -0.2f;
                runtime_.Tick(1.0 / 60.0);
                path.push_back(truck_->transform.Position());
            }
            TearDown();
            return path;
        }
    } run;
    return run.Drive();
}

TEST(VehicleDeterminism, SameInputsGiveBitIdenticalPositions) {
    std::vector<Vec3> first = DriveSequence();
    std::vector<Vec3> second = DriveSequence();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes allows no tolerance; even 0 and -0 would differ.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
    // Guards against a hollow pass, since two trucks that never moved would match as well.
    EXPECT_GT(glm::length(first.back() - first.front()), 20.0f);
}

}  // namespace
}  // namespace platform::test
