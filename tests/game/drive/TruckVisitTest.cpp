// A volume hears of the player's truck once per visit however many of its colliders cross the
// edge, and never of a car wearing the truck's tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/drive/DriveState.h"
#include "game/drive/TruckVisit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using platform::SceneObject;

// Writes "in" when a visit begins and "out" when it ends.
class VisitLog : public platform::Behaviour {
public:
    // Both handlers feed this one instance, since an exit can only be matched with the entries the
    // same object has counted.
    TruckVisit visit;
    std::vector<std::string> events;
    void OnTriggerEnter(platform::Collider& other) override {
        // Enter answers true only for the collider that begins a visit, so the truck's second and
        // third colliders leave no entry in the log.
        if (visit.Enter(other)) events.push_back("in");
    }
    void OnTriggerExit(platform::Collider& other) override {
        if (visit.Exit(other)) events.push_back("out");
    }
};

LONGHAUL_REGISTER_TYPE(VisitLog) { type.Base<platform::Behaviour>(); }

// Sets up a trigger volume that logs visits and a three-part truck waiting at x = -30, well
// outside it. Only the tests move the truck, through Drive or SetPosition.
class TruckVisitTest : public ::testing::Test {
protected:
    TruckVisitTest() {
        SceneObject& zone = runtime.CreateObject("Zone");
        auto& volume = zone.AddComponent<platform::BoxCollider>();
        volume.size = {10, 4, 10};
        volume.isTrigger = true;
        log = &zone.AddComponent<VisitLog>();
        truck = &Vehicle("Truck", 3);
        // This reference, not the tag, marks the player's truck; Vehicle gives every vehicle it
        // builds the same tag.
        DriveState::truck = truck->GetComponent<platform::VehicleController>();
    }
    // The reference is static, while the truck belongs to this test's runtime. The destructor body
    // runs before the members are destroyed, so it is cleared while the runtime still exists.
    ~TruckVisitTest() override { DriveState::truck = nullptr; }

    // A kinematic body tagged as the truck with `parts` colliders one behind the other.
    SceneObject& Vehicle(const char* name, int parts) {
        SceneObject& root = runtime.CreateObject(name);
        root.tag = Constants::TAG_TRUCK;
        root.transform.localPosition = {-30, 0, 0};
        auto& body = root.AddComponent<platform::RigidBody>();
        // Kinematic and without gravity, the body goes only where Drive puts it.
        body.isKinematic = true;
        body.useGravity = false;
        root.AddComponent<platform::VehicleController>().canControl = false;
        for (int i = 0; i < parts; ++i) {
            SceneObject& part = runtime.CreateObject("Part");
            part.SetParent(&root);
            part.tag = Constants::TAG_TRUCK;
            // The offsets are 0, 2.5 and 5 from the root, so with steps of 0.5 the parts cross an
            // edge of the volume in different frames.
            part.transform.localPosition = {static_cast<float>(i) * 2.5f, 0, 0};
            part.AddComponent<platform::BoxCollider>().size = {2, 2, 2};
        }
        return root;
    }

    // Moves `who` along x in half-metre steps, one frame each.
    void Drive(SceneObject& who, float toX) {
        // Goes forward only and returns at once if the object is already at or past toX. From -30
        // to -2 it takes 56 steps, each with its own tick, so the triggers are evaluated all along
        // the way.
        while (who.transform.Position().x < toX) {
            platform::Vec3 at = who.transform.Position();
            at.x += 0.5f;
            who.transform.SetPosition(at);
            runtime.Tick(1.0f / 60.0f);
        }
    }

    platform::Runtime runtime;
    // Both pointers refer to objects owned by the runtime; truck must not be used after a test has
    // destroyed it.
    VisitLog* log = nullptr;
    SceneObject* truck = nullptr;
};

TEST_F(TruckVisitTest, ThreeCollidersThroughTheVolumeMakeOneVisit) {
    // With the root at -2 the parts are centred at -2, 0.5 and 3, so all three are in the volume
    // and still only one "in" is expected.
    Drive(*truck, -2);
    EXPECT_EQ(log->events, std::vector<std::string>({"in"}));
    EXPECT_TRUE(log->visit.TruckInside());
    Drive(*truck, 30);
    EXPECT_EQ(log->events, std::vector<std::string>({"in", "out"}));
    Drive(*truck, 31);
    // One jump takes the truck back to the near side without a frame inside the volume, so the
    // second visit starts from a clean entry and the jump itself logs nothing.
    truck->transform.SetPosition({-30, 0, 0});
    runtime.Tick(1.0f / 60.0f);
    Drive(*truck, 30);
    EXPECT_EQ(log->events, std::vector<std::string>({"in", "out", "in", "out"}));
}

TEST_F(TruckVisitTest, AnotherBodyWithTheTrucksTagIsNoVisit) {
    // The car has the tag and a vehicle controller of its own, but DriveState::truck still refers
    // to the truck, which stays at -30.
    SceneObject& car = Vehicle("Car", 1);
    Drive(car, 30);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(TruckVisitTest, TheTruckDestroyedInsideEndsTheVisit) {
    Drive(*truck, 0);
    runtime.Destroy(*truck);
    runtime.FlushDestroys();
    // The zone outlives the truck, and this tick lets it notice that the colliders are gone; three
    // lost colliders must still give a single "out".
    runtime.Tick(1.0f / 60.0f);
    EXPECT_EQ(log->events, std::vector<std::string>({"in", "out"}));
}

TEST_F(TruckVisitTest, AColliderGoneWithoutItsExitNoLongerCounts) {
    // A separate instance called directly, so no exit from the physics reaches it when the
    // collider below is destroyed.
    TruckVisit visit;
    auto* front = truck->Children()[0]->GetComponent<platform::Collider>();
    auto* rear = truck->Children()[2]->GetComponent<platform::Collider>();
    ASSERT_TRUE(visit.Enter(*front));
    runtime.Destroy(front->Owner());
    runtime.FlushDestroys();
    // If the destroyed collider were still counted, this entry would be the second of a running
    // visit and Enter would return false.
    EXPECT_TRUE(visit.Enter(*rear)) << "a new visit: the front collider left with its object";
    EXPECT_TRUE(visit.Exit(*rear));
}

TEST_F(TruckVisitTest, WithoutABodyTheTrucksOwnObjectsAreRecognised) {
    SceneObject& parked = runtime.CreateObject("Parked");
    DriveState::truck = &parked.AddComponent<platform::VehicleController>();
    // The box sits two levels below the vehicle and there is no rigid body to lead back to it, so
    // recognition has to go up through the parents.
    SceneObject& cab = runtime.CreateObject("Cab", &parked);
    auto& cabBox = runtime.CreateObject("Box", &cab).AddComponent<platform::BoxCollider>();
    auto& stranger = runtime.CreateObject("Stranger").AddComponent<platform::BoxCollider>();
    EXPECT_TRUE(TruckVisit::IsPlayerTruck(cabBox));
    EXPECT_FALSE(TruckVisit::IsPlayerTruck(stranger));
}

}  // namespace
}  // namespace game
