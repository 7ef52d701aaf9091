// Road-graph cars on their wheels: braking for a red light and for a vehicle ahead, the speed
// cap, a dead end, and a drive round a corner at town speed up to a red light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TrafficScene.h"
#include "game/drive/DriveState.h"
#include "platform/render/Camera.h"
#include "platform/render/RendererVisibility.h"
#include "platform/vehicle/VehicleController.h"

namespace game::test {
namespace {

using platform::Vec3;

class TrafficCarDriveTest : public TrafficScene {
protected:
    TrafficCarDriveTest() { Ground(); }
    ~TrafficCarDriveTest() override { DriveState::truck = nullptr; }

    // A straight lane along +z from the car to far ahead.
    Waypoint& FarNodeAhead() { return Node({0, 0, 500}); }
    static bool Braking(const TrafficSystemVehicle& car) { return InputOf(car).brakeTorque > 0; }
};

// The light turns yellow then red while the car is in its volume: it drives on through the
// yellow, takes the red at its next decision, not at once, and pulls up at the stop line.
TEST_F(TrafficCarDriveTest, CarInsideALightStopsForRedFromItsNextDecisionAtTheLine) {
    TraficLightController& light = Light({0, 0, 200}, 220);
    light.startDelay = 1;  // red 0-16, green 16-29, yellow 29-31, red 31-46
    TrafficSystemVehicle& car = Car({0, 0.1f, 0});
    car.nextWaypoint = &FarNodeAhead();
    RunUntil(19);
    EXPECT_EQ(InputOf(car).motorTorque, 0) << "red from the start: it waits";
    EXPECT_LT(SpeedOf(car), 0.2f);
    RunUntil(20.1);
    EXPECT_GT(InputOf(car).motorTorque, 0) << "green at the decision at 20 s";
    RunUntil(30.5);
    EXPECT_FALSE(Braking(car)) << "yellow at the decision at 30 s";
    RunUntil(34.9);
    EXPECT_EQ(light.currentStatus, TraficLightStatus::red);
    EXPECT_FALSE(Braking(car)) << "red since 31 s, no decision yet";
    EXPECT_GT(SpeedOf(car), 10);
    EXPECT_TRUE(RunUntil(8, [&] { return SpeedOf(car) < 0.2f; })) << "stops before the green";
    const float stoppedAt = car.Owner().transform.Position().z;
    EXPECT_LT(stoppedAt, 200) << "short of the line";
    EXPECT_GT(stoppedAt, 200 - 9) << "at the line, not where the decision found it";
}

// Far from the player's truck a car sleeps braked where it stands and its decisions wait; as the
// truck comes near it wakes and drives on. Asleep it costs the physics nothing.
TEST_F(TrafficCarDriveTest, CarFarFromTheTruckSleepsUntilTheTruckComesNear) {
    platform::SceneObject& truck = runtime->CreateObject("Truck");
    truck.transform.localPosition = {0, 0, -(TrafficSystemVehicle::kSleepDistance + 20)};
    DriveState::truck = &truck.AddComponent<platform::VehicleController>();
    TrafficSystemVehicle& car = Car({0, 0.1f, 0});
    car.nextWaypoint = &FarNodeAhead();
    RunFor(2 * TrafficSystemVehicle::kDecisionSeconds + 1);
    EXPECT_TRUE(car.Asleep());
    EXPECT_TRUE(Braking(car));
    EXPECT_LT(car.Owner().transform.Position().z, 0.5f) << "it has not moved";
    truck.transform.localPosition = {0, 0, -(TrafficSystemVehicle::kWakeDistance - 20)};
    RunFor(0.1);
    EXPECT_FALSE(car.Asleep());
    EXPECT_FALSE(Braking(car)) << "it decides at once on waking";
    EXPECT_TRUE(RunUntil(4, [&] { return SpeedOf(car) > 5; }));
}

// A stopped car ahead: the follower brakes as it comes into the front volume and stops short.
TEST_F(TrafficCarDriveTest, CarBrakesAtOnceForACarAheadAndDoesNotHitIt) {
    // No node ahead of it when it starts: it stands braked from its first decision.
    TrafficSystemVehicle& ahead = Car({0, 0.1f, 60});
    RunFor(0.1);
    TrafficSystemVehicle& car = Car({0, 0.1f, 0});
    car.nextWaypoint = &FarNodeAhead();
    const double startedAt = Now();
    float closest = 1e9f;
    double brakedAt = -1;
    RunUntil(6 + 15, [&] {
        const float gap = ahead.Owner().transform.Position().z - car.Owner().transform.Position().z;
        closest = std::min(closest, gap);
        if (brakedAt < 0 && car.Blocked() && Braking(car)) brakedAt = Now();
        return false;
    });
    EXPECT_TRUE(car.Blocked());
    ASSERT_GT(brakedAt, 0);
    const double sinceDecision =
        std::fmod(brakedAt - startedAt, TrafficSystemVehicle::kDecisionSeconds);
    EXPECT_TRUE(sinceDecision > 0.1 && sinceDecision < 4.9)
        << "braked at a decision, not when the car came in: " << brakedAt;
    EXPECT_GT(closest, 4.2f + 0.3f) << "bodies are 4.2 m long: it must stop short";
    EXPECT_LT(SpeedOf(car), 0.2f);
}

// The player's truck has three tagged colliders; an NPC leaving the front volume while the
// truck stays must not free the way, nor the truck's first part leaving.
TEST_F(TrafficCarDriveTest, BlockerSetHoldsThePlayersTruckThroughItsThreeColliders) {
    TrafficSystemVehicle& car = Car({0, 0.1f, 0});
    car.nextWaypoint = &FarNodeAhead();
    RunFor(0.5);
    platform::SceneObject& truck = Truck({0, 0, 7});  // parts at z 4, 7, 10
    RunFor(0.2);
    EXPECT_TRUE(car.Blocked());
    EXPECT_TRUE(Braking(car)) << "a blocker brakes the car at once";
    TrafficSystemVehicle& npc = Car({2.0f, 0.1f, 9}, 90);
    RunFor(0.2);
    npc.Owner().transform.localPosition = {40, 0.1f, 9};
    RunFor(0.2);
    EXPECT_TRUE(car.Blocked()) << "an NPC left; the truck is still there";
    truck.transform.localPosition = {0, 0, 16};  // only the rear part in the volume
    RunFor(0.2);
    EXPECT_TRUE(car.Blocked());
    truck.transform.localPosition = {30, 0, 7};
    RunFor(0.2);
    EXPECT_FALSE(car.Blocked());
    RunUntil(10.1);
    EXPECT_FALSE(Braking(car)) << "the way is free at the next decision";
}

TEST_F(TrafficCarDriveTest, SpeedIsCappedAtEachDecisionOnly) {
    CarTuning fast;
    fast.drag = 0;
    fast.motorTorque = 800;
    fast.maxSpeed = 5;
    TrafficSystemVehicle& car = Car({0, 0.1f, 0}, 0, fast);
    car.nextWaypoint = &FarNodeAhead();
    // Decisions at 5 s and 10 s after the car's first frame.
    RunUntil(9.95);
    EXPECT_GT(SpeedOf(car), 8.0f) << "between decisions the car speeds up freely";
    RunUntil(10.05);
    EXPECT_LE(SpeedOf(car), 5.4f);
    RunUntil(10.5);
    EXPECT_GT(SpeedOf(car), 6.0f);
}

TEST_F(TrafficCarDriveTest, CarStopsForGoodAtANodeWithoutLinks) {
    Waypoint& end = Node({0, 0, 40});
    TrafficSystemVehicle& car = Car({0, 0.1f, 0});
    car.nextWaypoint = &end;
    RunUntil(40);
    EXPECT_EQ(car.nextWaypoint.Get(), nullptr);
    EXPECT_LT(SpeedOf(car), 0.2f);
    const float stoppedAt = car.Owner().transform.Position().z;
    EXPECT_LT(std::abs(stoppedAt - 40), 15.0f);
    RunUntil(60);
    EXPECT_LT(std::abs(car.Owner().transform.Position().z - stoppedAt), 0.2f);
}

TEST_F(TrafficCarDriveTest, CarWithoutANodeTakesTheNearestAhead) {
    Node({0, 0, -10});  // nearer, but behind
    Waypoint& ahead = Node({3, 0, 30});
    Node({0, 0, 80});
    TrafficSystemVehicle& car = Car({0, 0.1f, 0});
    RunFor(0.1);
    EXPECT_EQ(car.nextWaypoint.Get(), &ahead);
}

// Distance of a point from the lane polyline, on the ground.
float OffLane(Vec3 p, const std::vector<Vec3>& lane) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < lane.size(); ++i) {
        const glm::vec2 a(lane[i].x, lane[i].z), b(lane[i + 1].x, lane[i + 1].z), q(p.x, p.z);
        const float t = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        best = std::min(best, glm::length(q - (a + t * (b - a))));
    }
    return best;
}

// The prefab tuning on a lane of nodes 50 m apart with a right-angle corner, up to a light that
// stays red: town speed, on the lane through the corner, a short stop. Seen by a camera the car
// turns smoothly; unseen it faces each node at once.
TEST_F(TrafficCarDriveTest, TunedCarFollowsTheRoadGraphRoundACornerAndStopsAtRed) {
    for (const bool seen : {true, false}) {
        SCOPED_TRACE(seen ? "seen" : "unseen");
        runtime->NewScene("Drive");
        Ground();
        if (seen) {
            platform::SceneObject& eye = runtime->CreateObject("Eye");
            eye.transform.localPosition = {80, 250, 60};
            eye.transform.SetEulerAngles({90, 0, 0});
            eye.AddComponent<platform::Camera>().fieldOfView = 90;
        }
        const std::vector<Vec3> lane{{0, 0, -20},  {0, 0, 50},    {0, 0, 100},
                                     {50, 0, 100}, {100, 0, 100}, {150, 0, 100}};
        std::vector<Waypoint*> nodes;
        for (std::size_t i = 1; i < lane.size(); ++i) nodes.push_back(&Node(lane[i]));
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i]->next = nodes[i + 1];
        TraficLightController& red = Light({140, 0, 100}, 45, 90);
        red.traficLightTime = 10000;
        TrafficSystemVehicle& car = Car(lane[0] + Vec3(0, 0.1f, 0));
        car.nextWaypoint = nodes[0];
        if (seen) {
            ASSERT_TRUE(platform::IsSeenByAnyCamera(*car.mesheRenderer));
        }

        const double start = Now();
        float worstOffLane = 0;
        double timeOnStraight = 0, metresOnStraight = 0;
        Vec3 last = car.Owner().transform.Position();
        float speedEnteringLight = -1;
        Vec3 enteredLightAt{0};
        RunUntil(60, [&] {
            const Vec3 p = car.Owner().transform.Position();
            worstOffLane = std::max(worstOffLane, OffLane(p, lane));
            // The first straight once up to speed, before the corner.
            if (Now() > start + 10 && p.z < 85 && p.x < 1) {
                timeOnStraight += 1.0 / 60.0;
                metresOnStraight += glm::length(p - last);
            }
            if (speedEnteringLight < 0 && car.traficLightController) {
                speedEnteringLight = SpeedOf(car);
                enteredLightAt = p;
            }
            last = p;
            return false;
        });
        const Vec3 stoppedAt = car.Owner().transform.Position();
        const double kmh = metresOnStraight / timeOnStraight * 3.6;
        std::printf(
            "[ tuning ] %s: %.1f km/h on the straight, %.2f m off the lane at worst, "
            "%.1f m/s into the red's volume, stopped %.1f m after entering it, %.1f m short of the "
            "line\n",
            seen ? "seen" : "unseen", kmh, worstOffLane, speedEnteringLight,
            glm::length(stoppedAt - enteredLightAt), 140 - stoppedAt.x);
        EXPECT_GT(kmh, 35);
        EXPECT_LT(kmh, 45);
        EXPECT_LT(worstOffLane, 3.5f) << "less than a lane width";
        EXPECT_GT(stoppedAt.x, 100 - 5) << "went round the corner";
        EXPECT_LT(stoppedAt.x, 140) << "stopped before the stop line";
        EXPECT_GT(stoppedAt.x, 140 - 9) << "stopped at the line, not where the volume begins";
        EXPECT_LT(SpeedOf(car), 0.2f);
    }
}

}  // namespace
}  // namespace game::test
