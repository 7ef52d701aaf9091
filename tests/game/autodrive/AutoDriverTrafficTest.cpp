// The driving bot among traffic on the flat test track: it stops short of a red light's line and
// goes on at green or yellow, stops behind a standing car and follows it once it moves off, and
// pays no heed to cars in the other lane or behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AutoDriveTrack.h"
#include "game/traffic/TraficLightController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace game::test {
namespace {

using platform::Vec3;

constexpr float kRadius = 6;
constexpr float kStopLine = 70;
const std::vector<Vec3> kStraight{{0, 0, 0}, {0, 0, 200}};

// A light at the stop line facing +z, its volume reaching 45 m back along the lane.
TraficLightController& PlaceLight(AutoDriveTrack& track, TraficLightStatus status) {
    platform::SceneObject& object = track.runtime.CreateObject("Light");
    object.layer = platform::Layers::NameToLayer("Trigger");
    object.transform.localPosition = {0, 0, kStopLine};
    auto& volume = object.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {4, 4, 45};
    volume.center = {0, 2, -22.5f};
    auto& light = object.AddComponent<TraficLightController>();
    light.startDelay = 1e6f;  // it shows `status` until a test changes it
    light.currentStatus = status;
    return light;
}

// A car's body on the NPC layer, moved only by the test.
platform::SceneObject& PlaceCar(AutoDriveTrack& track, Vec3 position) {
    platform::SceneObject& car = track.runtime.CreateObject("Car");
    car.layer = platform::Layers::NameToLayer("NPC");
    car.transform.localPosition = position + Vec3{0, 0.8f, 0};
    car.AddComponent<platform::RigidBody>().isKinematic = true;
    car.AddComponent<platform::BoxCollider>().size = {1.8f, 1.5f, 4.4f};
    return car;
}

// Frames until the truck has stood still for a second or `seconds` of game time pass.
bool RunUntilStanding(AutoDriveTrack& track, float seconds) {
    int still = 0;
    for (int frame = 0; frame < seconds * 60 && track.driver->IsDriving(); ++frame) {
        track.Frame();
        still = track.truck->speed < 0.5f ? still + 1 : 0;
        if (still >= 60) return true;
    }
    return false;
}

void StartDrive(AutoDriveTrack& track, const std::vector<Vec3>& route) {
    track.driver->Drive(track.truck, std::span(route).first(route.size() - 1), route.back(),
                        kRadius);
}

// How far the truck's boxes reach along `direction`: its nose, driving that way.
float Reach(const AutoDriveTrack& track, Vec3 direction) {
    float reach = -1e9f;
    for (const auto* box : track.truck->Owner().GetComponentsInChildren<platform::BoxCollider>()) {
        if (box->isTrigger) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                            corner & 4 ? 0.5f : -0.5f};
            const Vec3 point = box->GetTransform().TransformPoint(box->center + sign * box->size);
            reach = std::max(reach, glm::dot(point, direction));
        }
    }
    return reach;
}

float NoseZ(const AutoDriveTrack& track) { return Reach(track, {0, 0, 1}); }

TEST(AutoDriverAtALight, StopsShortOfARedLightsLineAndGoesOnAtGreen) {
    AutoDriveTrack track;
    // Red for the first 25 s of its own cycle, then green.
    TraficLightController& light = PlaceLight(track, TraficLightStatus::red);
    light.startDelay = 25;
    light.nextStatus = TraficLightStatus::green;
    StartDrive(track, kStraight);
    const double start = track.runtime.Clock().gameTime;
    ASSERT_TRUE(RunUntilStanding(track, 60)) << "the truck never stopped";
    EXPECT_EQ(track.driver->waitingFor, AutoDriveWait::redLight);
    EXPECT_LT(NoseZ(track), kStopLine);
    EXPECT_GT(NoseZ(track), kStopLine - 4);
    EXPECT_TRUE(track.driver->IsDriving());

    while (track.truck->speed < 1 && track.runtime.Clock().gameTime - start < 60) track.Frame();
    EXPECT_EQ(light.currentStatus, TraficLightStatus::green);
    EXPECT_GE(track.runtime.Clock().gameTime - start, 25.0);
    for (int i = 0; i < 60 * 60 && track.driver->IsDriving(); ++i) track.Frame();
    EXPECT_TRUE(track.driver->HasArrived()) << track.driver->failure;
}

TEST(AutoDriverAtALight, GreenAndYellowAreGoAndSoIsARedWithTheNosePastItsLine) {
    const struct {
        const char* name;
        TraficLightStatus status;
        float lightZ;
    } cases[] = {{"green", TraficLightStatus::green, kStopLine},
                 {"yellow", TraficLightStatus::yellow, kStopLine},
                 {"red with the nose past its line", TraficLightStatus::red, 1}};
    for (const auto& c : cases) {
        AutoDriveTrack track;
        PlaceLight(track, c.status).Owner().transform.localPosition.z = c.lightZ;
        float slowest = 1000;
        StartDrive(track, kStraight);
        for (int i = 0; i < 60 * 60 && track.driver->IsDriving(); ++i) {
            track.Frame();
            const float z = track.TruckPosition().z;
            if (z > 30 && z < 150) slowest = std::min(slowest, track.truck->speed);
        }
        EXPECT_TRUE(track.driver->HasArrived()) << c.name << ": " << track.driver->failure;
        EXPECT_GT(slowest, 30.0f) << c.name;
    }
}

TEST(AutoDriverBehindACar, StopsBehindAStandingCarAndFollowsItWhenItMovesOff) {
    AutoDriveTrack track;
    platform::SceneObject& car = PlaceCar(track, {0, 0, 80});
    StartDrive(track, kStraight);
    ASSERT_TRUE(RunUntilStanding(track, 60)) << "the truck never stopped";
    EXPECT_EQ(track.driver->waitingFor, AutoDriveWait::carAhead);
    const float carTail = 80 - 2.2f;
    EXPECT_LT(NoseZ(track), carTail - 1);
    EXPECT_GT(NoseZ(track), carTail - 8);

    // The car drives off along the lane at 30 km/h and leaves it at the end.
    float closest = 1000;
    for (int i = 0; i < 60 * 60 && track.driver->IsDriving(); ++i) {
        Vec3& p = car.transform.localPosition;
        p.z += 30 / 3.6f / 60;
        if (p.z > 230) p.x = 20;
        track.Frame();
        closest = std::min(closest, p.z - 2.2f - NoseZ(track));
    }
    EXPECT_TRUE(track.driver->HasArrived()) << track.driver->failure;
    EXPECT_GT(closest, 1.0f);
}

TEST(AutoDriverBehindACar, CarsInTheOtherLaneOrBehindDoNotStopIt) {
    const struct {
        const char* name;
        Vec3 car;
    } cases[] = {{"oncoming lane", {-3.5f, 0, 80}},
                 {"lane to the right", {3.5f, 0, 120}},
                 {"behind", {0, 0, -9}}};
    for (const auto& c : cases) {
        AutoDriveTrack track;
        PlaceCar(track, c.car);
        float slowest = 1000;
        bool waited = false;
        StartDrive(track, kStraight);
        for (int i = 0; i < 60 * 60 && track.driver->IsDriving(); ++i) {
            track.Frame();
            const float z = track.TruckPosition().z;
            if (z > 30 && z < 150) slowest = std::min(slowest, track.truck->speed);
            waited = waited || track.driver->waitingFor == AutoDriveWait::carAhead;
        }
        EXPECT_TRUE(track.driver->HasArrived()) << c.name << ": " << track.driver->failure;
        EXPECT_GT(slowest, 30.0f) << c.name;
        EXPECT_FALSE(waited) << c.name;
    }
}

// Round a bend the car stands on the path, not straight ahead of the truck's nose.
TEST(AutoDriverBehindACar, SeesACarRoundABend) {
    const std::vector<Vec3> corner{{0, 0, 0}, {0, 0, 60}, {-120, 0, 60}};
    AutoDriveTrack track;
    PlaceCar(track, {-25, 0, 60}).transform.localRotation =
        platform::QuatFromEulerDegrees({0, -90, 0});
    StartDrive(track, corner);
    ASSERT_TRUE(RunUntilStanding(track, 60)) << "the truck never stopped";
    EXPECT_EQ(track.driver->waitingFor, AutoDriveWait::carAhead);
    const float carTail = -25 + 2.2f;
    EXPECT_GT(-Reach(track, {-1, 0, 0}), carTail + 1);
}

}  // namespace
}  // namespace game::test
