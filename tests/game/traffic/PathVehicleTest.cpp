// A path vehicle on the road: the pause shared by the vehicles of a node, the obstacle probe
// with its wheel spinners, and the removal on leaving the spawning volume that follows the truck.
#include <gtest/gtest.h>

#include <cmath>

#include "TrafficFixture.h"
#include "game/drive/DriveState.h"
#include "game/scene/RotateObject.h"
#include "game/traffic/NPCCreatorFollow.h"
#include "game/traffic/NPCPathController.h"
#include "game/traffic/WayPoint.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/vehicle/VehicleController.h"

namespace game::test {
namespace {

class PathVehicle : public TrafficFixture {
protected:
    // Nodes along +z; node 2 asks for a pause of 3 s.
    NPCPath& PausePath() {
        return MakePath(
            "Street",
            {{{0, 0, 0}}, {{0, 0, 20}}, {{0, 0, 40}, true, 3}, {{0, 0, 80}}, {{0, 0, 120}}});
    }
    float Z(const NPCPathFollow& vehicle) const { return vehicle.Owner().transform.Position().z; }
};

// The first vehicle waits where it stands as the pause node becomes its target; one right
// behind it drives on; once the first has reached the node after it, the next one waits again.
TEST_F(PathVehicle, APauseNodeHoldsOnlyTheFirstVehicleUntilOneHasPassedIt) {
    NPCPath& path = PausePath();
    NPCPathFollow& first = MakeVehicle("First", {0, 0, 19.5f}, &path);
    first.wayPointIndex = 1;
    first.autostartPath = true;
    Seconds(2.9);
    EXPECT_TRUE(first.stopMove);
    EXPECT_NEAR(Z(first), 20, 0.5f);
    Seconds(0.5);
    EXPECT_FALSE(first.stopMove);
    EXPECT_GT(Z(first), 22);

    NPCPathFollow& second = MakeVehicle("Second", {0, 0, 10}, &path);
    second.wayPointIndex = 2;
    second.autostartPath = true;
    Seconds(0.5);
    EXPECT_FALSE(second.stopMove);
    EXPECT_GT(Z(second), 14);

    Seconds(6);
    ASSERT_GE(first.wayPointIndex, 4) << "the first has reached the node after the pause node";
    EXPECT_FALSE(path.listOfWaypoints[2]->alreadyStopHere);
    NPCPathFollow& third = MakeVehicle("Third", {5, 0, 19.5f}, &path);
    third.wayPointIndex = 2;
    third.autostartPath = true;
    Seconds(1);
    EXPECT_TRUE(third.stopMove);
}

// The probe looks 20 units ahead with a sphere of radius 2, never at the vehicle itself.
TEST_F(PathVehicle, AnObstacleInReachStopsTheVehicleAndItsWheels) {
    struct Case {
        const char* name;
        float obstacleAhead;  // from the probe origin; 0: none
        float originZ;        // of the probe origin, in the vehicle's space
        bool stopped;
    };
    const Case cases[] = {
        {"10 ahead", 10, 2.2f, true},
        {"30 ahead", 30, 2.2f, false},
        {"behind its own capsule", 0, -3, false},
    };
    for (const Case& c : cases) {
        runtime->NewScene(c.name);
        NPCPath& path = MakePath("Road", {{{0, 0, 100}}, {{0, 0, 200}}});
        NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
        vehicle.raycastOrigem->transform.localPosition = {0, 1, c.originZ};
        vehicle.layersToCollisionDetection =
            LayerMask("NPC") | LayerMask("TrafficBarrier") | LayerMask("Truck");
        vehicle.autostartPath = true;
        if (c.obstacleAhead > 0) {
            platform::SceneObject& block = runtime->CreateObject("Block");
            block.layer = platform::Layers::NameToLayer("Truck");
            block.transform.localPosition = {0, 1, c.originZ + c.obstacleAhead};
            block.AddComponent<platform::BoxCollider>().size = {3, 2, 1};
        }
        Seconds(0.5);
        EXPECT_EQ(vehicle.forceStop, c.stopped) << c.name;
        EXPECT_EQ(Z(vehicle) < 0.1f, c.stopped) << c.name << " at " << Z(vehicle);
        for (const auto& wheel : vehicle.listOfWheels)
            EXPECT_EQ(wheel->Enabled(), !c.stopped) << c.name;
    }
}

TEST_F(PathVehicle, ABlockedVehicleDrivesOnOnceTheObstacleHasGone) {
    NPCPath& path = MakePath("Road", {{{0, 0, 100}}, {{0, 0, 200}}});
    NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
    vehicle.layersToCollisionDetection = LayerMask("TrafficBarrier");
    vehicle.autostartPath = true;
    platform::SceneObject& barrier = runtime->CreateObject("Barrier");
    barrier.layer = platform::Layers::NameToLayer("TrafficBarrier");
    barrier.transform.localPosition = {0, 1, 12};
    auto& box = barrier.AddComponent<platform::BoxCollider>();
    box.size = {6, 2, 0.5f};
    box.isTrigger = true;  // the light groups' barriers are volumes the truck drives through
    Seconds(1);
    ASSERT_TRUE(vehicle.forceStop);
    barrier.SetActive(false);
    Frames(3);
    EXPECT_FALSE(vehicle.forceStop);
    EXPECT_GT(Z(vehicle), 0.1f);
    for (const auto& wheel : vehicle.listOfWheels) EXPECT_TRUE(wheel->Enabled());
}

// The spawning volume follows the truck by position, within a few metres: nodes it reaches
// make vehicles, vehicles it leaves behind go away, and the count follows them down to 0 and
// no further.
TEST_F(PathVehicle, TheSpawningVolumeTravelsWithTheTruck) {
    auto& controller = runtime->CreateObject("Controller").AddComponent<NPCPathController>();
    controller.listOfNPCs = {"Vehicles/TestCarNpc"};
    NPCPath& path = MakePath("Far", {{{0, 0, 300}}, {{0, 0, 310}}});
    for (const auto& node : path.Owner().Children())
        node->GetComponent<WayPoint>()->npcPathController = &controller;
    platform::SceneObject& truck = runtime->CreateObject("Truck");
    DriveState::truck = &truck.AddComponent<platform::VehicleController>();
    platform::SceneObject& creator = MakeCreator({0, 0, 0}, {100, 20, 100});
    creator.GetComponent<platform::BoxCollider>()->followsTransform = false;
    creator.AddComponent<NPCCreatorFollow>();
    const platform::Ref<platform::SceneObject> parked(
        &MakeVehicle("Parked", {0, 0, 10}, nullptr).Owner());
    Frames(2);
    ASSERT_EQ(NPCPathController::currentNpcNumber, 0);

    // The volume reaches the node at 300, not yet the one at 310.
    while (truck.transform.Position().z < 255) {
        truck.transform.localPosition.z += 1;
        Frames(1);
        EXPECT_LE(std::abs(creator.transform.Position().z - truck.transform.Position().z),
                  NPCCreatorFollow::kLag);
    }
    // Passed on the way out, the parked vehicle left the volume: removed, count kept at 0.
    EXPECT_FALSE(parked);
    EXPECT_EQ(NPCPathController::currentNpcNumber, 1);
    ASSERT_EQ(runtime->FindObjectsOfType<NPCPathFollow>().size(), 1u);
    NPCPathFollow* spawned = runtime->FindObjectsOfType<NPCPathFollow>()[0];
    EXPECT_EQ(spawned->Owner().transform.Position(), platform::Vec3(0, 0, 300));

    // Driving back, the truck leaves the spawned vehicle behind.
    while (truck.transform.Position().z > 0) {
        truck.transform.localPosition.z -= 1;
        Frames(1);
    }
    EXPECT_TRUE(runtime->FindObjectsOfType<NPCPathFollow>().empty());
    EXPECT_EQ(NPCPathController::currentNpcNumber, 0);
}

}  // namespace
}  // namespace game::test
