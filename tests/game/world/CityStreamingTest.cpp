// The city's blocks placed and taken away as the player's truck drives through their volumes,
// and the dealership's forecourt opening the store, with a truck of three colliders as the
// game's trucks have.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/Constants.h"
#include "game/drive/DriveState.h"
#include "game/quality/QualityController.h"
#include "game/ui/LoadScene.h"
#include "game/world/CityCreatorController.h"
#include "game/world/VaradellTrigger.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Terrain.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/Prefs.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using platform::SceneObject;

// A volume of 10 x 4 x 10 m at the origin that the vehicles cross along x, from x = -30.
class VolumeFixture : public ::testing::Test {
protected:
    VolumeFixture() {
        runtime.SetSettings(&store);
        volume = &runtime.CreateObject("Volume");
        auto& box = volume->AddComponent<platform::BoxCollider>();
        box.size = {10, 4, 10};
        box.isTrigger = true;
        truck = &Vehicle("Truck", 3, Constants::TAG_TRUCK);
        DriveState::truck = truck->GetComponent<platform::VehicleController>();
    }
    ~VolumeFixture() override { DriveState::truck = nullptr; }

    // A kinematic body with `parts` colliders 2.5 m apart, the first at its origin.
    SceneObject& Vehicle(const char* name, int parts, std::string_view tag) {
        SceneObject& root = runtime.CreateObject(name);
        root.tag = std::string(tag);
        root.transform.localPosition = {-30, 0, 0};
        auto& body = root.AddComponent<platform::RigidBody>();
        body.isKinematic = true;
        body.useGravity = false;
        root.AddComponent<platform::VehicleController>().canControl = false;
        for (int i = 0; i < parts; ++i) {
            SceneObject& part = runtime.CreateObject("Part");
            part.SetParent(&root);
            part.tag = std::string(tag);
            part.transform.localPosition = {static_cast<float>(i) * 2.5f, 0, 0};
            part.AddComponent<platform::BoxCollider>().size = {2, 2, 2};
        }
        return root;
    }

    // Moves `who` along x in half-metre steps, one frame each, to `toX`.
    void Drive(SceneObject& who, float toX) {
        while (who.transform.Position().x < toX) {
            platform::Vec3 at = who.transform.Position();
            at.x = std::min(at.x + 0.5f, toX);
            who.transform.SetPosition(at);
            runtime.Tick(1.0 / 60.0);
        }
    }
    void BackToStart(SceneObject& who) {
        who.transform.SetPosition({-30, 0, 0});
        runtime.Tick(1.0 / 60.0);
    }

    platform::MemorySettingsStore store;
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/tests/game/world/content"}};
    SceneObject* volume = nullptr;
    SceneObject* truck = nullptr;
};

class CityStreamingTest : public VolumeFixture {
protected:
    CityStreamingTest() {
        volume->transform.SetLocalEulerAngles({0, 90, 0});
        creator = &volume->AddComponent<CityCreatorController>();
        creator->templateName = "Blocks/Corner";
    }

    int Blocks() {
        runtime.FlushDestroys();
        int count = 0;
        runtime.ActiveScene().ForEachObject([&](SceneObject& o) { count += o.name == "Corner"; });
        return count;
    }

    CityCreatorController* creator = nullptr;
};

TEST_F(CityStreamingTest, TheBlockComesWithTheTruckGoesWithItAndComesBack) {
    Drive(*truck, -2);
    ASSERT_EQ(Blocks(), 1);
    EXPECT_TRUE(creator->creatingCity);
    // Placed where the volume stands and turned as it is: the house 8 m along the volume's z.
    const SceneObject& house = *creator->currentCity->Children()[0];
    EXPECT_NEAR(house.transform.Position().x, 8, 1e-4f);
    EXPECT_NEAR(house.transform.Position().z, 0, 1e-4f);

    Drive(*truck, 30);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(creator->currentCity);
    EXPECT_FALSE(creator->creatingCity);

    BackToStart(*truck);
    Drive(*truck, -2);
    EXPECT_EQ(Blocks(), 1);
    EXPECT_TRUE(creator->currentCity);
}

TEST_F(CityStreamingTest, APlacedBlocksTreesFollowTheStoredVegetationSwitch) {
    const struct {
        std::optional<int> stored;
        bool trees;
    } cases[] = {{std::nullopt, true},
                 {QualityController::VEGETATION_ON, true},
                 {QualityController::VEGETATION_OFF, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        platform::Prefs::DeleteKey(QualityController::VEGETATION_STATUS);
        if (c.stored) platform::Prefs::SetInt(QualityController::VEGETATION_STATUS, *c.stored);
        BackToStart(*truck);
        Drive(*truck, -2);
        ASSERT_TRUE(creator->currentCity);
        const auto* terrain = creator->currentCity->GetComponent<platform::Terrain>();
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(terrain->drawTreesAndFoliage, c.trees);
        Drive(*truck, 30);
    }
}

TEST_F(CityStreamingTest, TheBlockStaysUntilTheTrucksLastColliderHasLeft) {
    // All three inside: the second and third colliders' entries place nothing more.
    Drive(*truck, -3);
    EXPECT_EQ(Blocks(), 1);
    // The front collider (x + 5) is past the far side, the two behind it are not.
    Drive(*truck, 2.5f);
    EXPECT_EQ(Blocks(), 1) << "the front collider leaving took the block";
    Drive(*truck, 5.5f);
    EXPECT_EQ(Blocks(), 1);
    Drive(*truck, 7);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(CityStreamingTest, OtherVehiclesNeitherPlaceNorTakeTheBlock) {
    SceneObject& car = Vehicle("Car", 1, "Untagged");
    SceneObject& lookalike = Vehicle("Lookalike", 1, Constants::TAG_TRUCK);
    Drive(car, 30);
    Drive(lookalike, 30);
    EXPECT_EQ(Blocks(), 0) << "only the player's truck places a block";

    Drive(*truck, -2);
    BackToStart(car);
    BackToStart(lookalike);
    Drive(car, 30);
    Drive(lookalike, 30);
    EXPECT_EQ(Blocks(), 1) << "another vehicle leaving took the truck's block";
}

// The volume switched off with the truck inside hears none of its colliders leave: back on, a
// visit by the front collider alone still takes the block when it ends.
TEST_F(CityStreamingTest, AVolumeSwitchedOffWithTheTruckInsideForgetsTheVisit) {
    Drive(*truck, -2);
    ASSERT_EQ(Blocks(), 1);
    volume->SetActive(false);
    BackToStart(*truck);
    volume->SetActive(true);
    runtime.Tick(1.0 / 60.0);
    Drive(*truck, -8.5f);  // the front collider in, the two behind it short of the edge
    EXPECT_EQ(Blocks(), 1);
    BackToStart(*truck);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(CityStreamingTest, ABlockThatFailedToLoadIsTriedAgainOnTheNextVisit) {
    creator->templateName = "Blocks/Missing";
    Drive(*truck, -2);
    EXPECT_EQ(Blocks(), 0);
    Drive(*truck, 30);
    EXPECT_FALSE(creator->creatingCity);

    creator->templateName = "Blocks/Corner";
    BackToStart(*truck);
    Drive(*truck, -2);
    EXPECT_EQ(Blocks(), 1);
}

class ForecourtTest : public VolumeFixture {
protected:
    ForecourtTest() { volume->AddComponent<VaradellTrigger>(); }

    int Loaders() {
        int count = 0;
        runtime.ActiveScene().ForEachObject([&](SceneObject& o) { count += o.name == "Loader"; });
        return count;
    }
};

TEST_F(ForecourtTest, TheTruckOnTheForecourtOpensTheStoreOnce) {
    SceneObject& car = Vehicle("Car", 1, "Untagged");
    Drive(car, 30);
    EXPECT_EQ(Loaders(), 0);

    Drive(*truck, 0);
    EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME), "TruckStore");
    EXPECT_EQ(Loaders(), 1) << "one change of scene for the truck's three colliders";
    // Out and back in again while the fade runs.
    Drive(*truck, 30);
    BackToStart(*truck);
    Drive(*truck, 0);
    EXPECT_EQ(Loaders(), 1);
}

}  // namespace
}  // namespace game
