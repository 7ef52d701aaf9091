// Speed zones: the limit read from the zone's name, and the limit put in force by the player's
// truck alone, once per visit however many of its colliders cross the edge.
#include <gtest/gtest.h>

#include <string>

#include "game/core/Constants.h"
#include "game/drive/DriveState.h"
#include "game/truck/TriggerSpeedLimit.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using platform::SceneObject;

TEST(SpeedZoneName, GivesAPositiveWholeLimitOrNone) {
    const struct {
        const char* name;
        int limit;
    } cases[] = {
        {"Speed60", 60}, {"Speed40", 40}, {"Speed", 0},         {"SpeedX", 0},
        {"Speed0", 0},   {"Speed-5", 0},  {"Speed6.5", 0},      {"Speed60 ", 0},
        {"", 0},         {"80", 80},      {"SpeedSpeed80", 80}, {"Speed99999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TriggerSpeedLimit::LimitFromName(c.name), c.limit) << '"' << c.name << '"';
    }
}

// A Speed40 zone on the road, the HUD's limit text, and the player's truck with three colliders.
class SpeedZoneTest : public ::testing::Test {
protected:
    SpeedZoneTest() {
        DriveState::speedLimit = 70;
        hudText = &runtime.CreateObject(TriggerSpeedLimit::kLimitTextObject)
                       .AddComponent<platform::Text>();
        hudText->text = "70";
        zone = &Zone("Speed40");
        truck = &Vehicle("Truck", 3);
        DriveState::truck = truck->GetComponent<platform::VehicleController>();
        runtime.Tick(1.0 / 60.0);
    }
    ~SpeedZoneTest() override {
        DriveState::truck = nullptr;
        DriveState::speedLimit = 70;
    }

    SceneObject& Zone(const char* name) {
        SceneObject& object = runtime.CreateObject(name);
        auto& volume = object.AddComponent<platform::BoxCollider>();
        volume.size = {10, 4, 10};
        volume.isTrigger = true;
        object.AddComponent<platform::MeshRenderer>();
        object.AddComponent<TriggerSpeedLimit>();
        return object;
    }

    // A kinematic body tagged as the truck with `parts` colliders one behind the other.
    SceneObject& Vehicle(const char* name, int parts) {
        SceneObject& root = runtime.CreateObject(name);
        root.tag = Constants::TAG_TRUCK;
        root.transform.localPosition = {-30, 0, 0};
        auto& body = root.AddComponent<platform::RigidBody>();
        body.isKinematic = true;
        body.useGravity = false;
        root.AddComponent<platform::VehicleController>().canControl = false;
        for (int i = 0; i < parts; ++i) {
            SceneObject& part = root.CreateChild("Part");
            part.tag = Constants::TAG_TRUCK;
            part.transform.localPosition = {static_cast<float>(i) * 2.5f, 0, 0};
            part.AddComponent<platform::BoxCollider>().size = {2, 2, 2};
        }
        return root;
    }

    // Moves `who` along x in half-metre steps, one frame each; `eachFrame` runs after each.
    template <typename F>
    void Drive(SceneObject& who, float toX, F eachFrame) {
        while (who.transform.Position().x < toX) {
            platform::Vec3 at = who.transform.Position();
            at.x += 0.5f;
            who.transform.SetPosition(at);
            runtime.Tick(1.0 / 60.0);
            eachFrame();
        }
    }
    void Drive(SceneObject& who, float toX) {
        Drive(who, toX, [] {});
    }

    platform::Runtime runtime;
    platform::Text* hudText = nullptr;
    SceneObject* zone = nullptr;
    SceneObject* truck = nullptr;
};

TEST_F(SpeedZoneTest, StartsInvisibleWithItsLimitAndTheHudText) {
    const auto* trigger = zone->GetComponent<TriggerSpeedLimit>();
    EXPECT_FALSE(zone->GetComponent<platform::MeshRenderer>()->Enabled());
    EXPECT_EQ(trigger->speedLimit, 40);
    EXPECT_EQ(trigger->textCurrentSpeedLimit.Get(), hudText);
}

TEST_F(SpeedZoneTest, ThePlayersTruckPutsTheLimitInForceOncePerVisit) {
    // Another zone's limit written while the truck's later colliders come in shows whether
    // they set the limit again.
    bool entered = false;
    Drive(*truck, 0, [&] {
        if (!entered && DriveState::speedLimit == 40) {
            entered = true;
            DriveState::speedLimit = 55;
        }
    });
    ASSERT_TRUE(entered);
    EXPECT_EQ(DriveState::speedLimit, 55) << "a later collider of the same truck set it again";
    EXPECT_EQ(hudText->text, "40");
    // Leaving keeps the limit; the next visit sets it again.
    Drive(*truck, 30);
    EXPECT_EQ(DriveState::speedLimit, 55);
    truck->transform.SetPosition({-30, 0, 0});
    runtime.Tick(1.0 / 60.0);
    Drive(*truck, 0);
    EXPECT_EQ(DriveState::speedLimit, 40);
}

TEST_F(SpeedZoneTest, ACarDrivingThroughSetsNothing) {
    SceneObject& car = Vehicle("Car", 1);
    Drive(car, 30);
    EXPECT_EQ(DriveState::speedLimit, 70);
    EXPECT_EQ(hudText->text, "70");
}

TEST_F(SpeedZoneTest, AZoneWhoseNameGivesNoLimitNeverSetsOne) {
    runtime.Destroy(*zone);
    Zone("SpeedX");
    Zone("Speed0").transform.localPosition = {20, 0, 0};
    runtime.Tick(1.0 / 60.0);
    Drive(*truck, 30);
    EXPECT_EQ(DriveState::speedLimit, 70);
    EXPECT_EQ(hudText->text, "70");
}

}  // namespace
}  // namespace game
