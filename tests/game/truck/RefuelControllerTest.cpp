// A station offers the refuel button once per visit of the player's truck, hides its marker
// meanwhile, and ignores every other body.
#include <gtest/gtest.h>

#include <vector>

#include "FuelScene.h"
#include "game/truck/RefuelController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

class RefuelControllerTest : public FuelScene {
protected:
    RefuelControllerTest() {
        platform::SceneObject& area = runtime.CreateObject("RefuelArea");
        auto& volume = area.AddComponent<platform::BoxCollider>();
        volume.size = {12, 4, 10};
        volume.isTrigger = true;
        marker = &runtime.CreateObject("Marker").AddComponent<platform::MeshRenderer>();
        station = &area.AddComponent<RefuelController>();
        station->meshRenderer = marker;
    }

    RefuelController* station = nullptr;
    platform::MeshRenderer* marker = nullptr;
};

TEST_F(RefuelControllerTest, OneOfferPerVisitOfTheThreeColliders) {
    platform::SceneObject& truck = Truck(-30);
    DriveTo(truck, -6);  // every collider inside
    EXPECT_EQ(scene->refuelButton, std::vector<bool>{true});
    EXPECT_TRUE(station->TruckInside());
    EXPECT_FALSE(marker->Enabled());
    DriveTo(truck, 30);
    EXPECT_EQ(scene->refuelButton, (std::vector<bool>{true, false}));
    EXPECT_FALSE(station->TruckInside());
    EXPECT_TRUE(marker->Enabled());
}

TEST_F(RefuelControllerTest, OtherBodiesWithTheTruckTagAreIgnored) {
    Truck(100);  // the player's, far away
    platform::SceneObject& car = Truck(-30, false);
    DriveTo(car, 30);
    EXPECT_TRUE(scene->refuelButton.empty());
    EXPECT_TRUE(marker->Enabled());
}

TEST_F(RefuelControllerTest, ThePlayersUntaggedPartsAreIgnored) {
    platform::SceneObject& truck = Truck(-30);
    for (const auto& part : truck.Children()) part->tag = "Untagged";
    DriveTo(truck, 30);
    EXPECT_TRUE(scene->refuelButton.empty());
}

TEST_F(RefuelControllerTest, SwitchedOffWithTheTruckInsideTakesTheButtonAway) {
    platform::SceneObject& truck = Truck(-30);
    DriveTo(truck, -6);
    station->Owner().SetActive(false);
    EXPECT_EQ(scene->refuelButton, (std::vector<bool>{true, false}));
    EXPECT_TRUE(marker->Enabled());
    // The truck leaves while the station is off: its next visit is a new one.
    DriveTo(truck, 30);
    station->Owner().SetActive(true);
    truck.transform.SetPosition({-30, 0, 0});
    runtime.Tick(1.0 / 60.0);
    DriveTo(truck, -6);
    EXPECT_EQ(scene->refuelButton, (std::vector<bool>{true, false, true}));
}

TEST_F(RefuelControllerTest, SwitchedOffWithoutTheTruckLeavesTheButtonAlone) {
    Truck(100);  // offered the button by another station, say
    runtime.Tick(1.0 / 60.0);
    station->Owner().SetActive(false);
    EXPECT_TRUE(scene->refuelButton.empty());
}

}  // namespace
}  // namespace game
