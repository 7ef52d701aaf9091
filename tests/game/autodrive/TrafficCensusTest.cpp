// The traffic count the scenarios check and the switch the benchmarks' references use, on a small
// scene: upright, tipped and walled-in cars, a car's own NPC-layer parts, a light.
#include <gtest/gtest.h>

#include "game/autodrive/TrafficCensus.h"
#include "game/autodrive/TrafficSwitch.h"
#include "game/traffic/TraficLightController.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace game::test {
namespace {

using platform::Vec3;

class TrafficCensusTest : public ::testing::Test {
protected:
    TrafficCensusTest() { runtime.NewScene("Traffic"); }

    platform::SceneObject& Car(Vec3 position, Vec3 euler = {0, 0, 0}) {
        platform::SceneObject& car = runtime.CreateObject("Car");
        car.layer = platform::Layers::NameToLayer("NPC");
        car.transform.localPosition = position;
        car.transform.SetLocalEulerAngles(euler);
        // Its collider child is on the NPC layer too, and is no car of its own.
        platform::SceneObject& body = runtime.CreateObject("NPCCollider", &car);
        body.layer = car.layer;
        body.AddComponent<platform::BoxCollider>().size = {1.8f, 1.5f, 4.4f};
        return car;
    }

    platform::SceneObject& Building(Vec3 position, Vec3 size) {
        platform::SceneObject& building = runtime.CreateObject("Building");
        building.layer = platform::Layers::NameToLayer("Building");
        building.transform.localPosition = position;
        building.transform.SetLocalEulerAngles({0, 45, 0});
        building.AddComponent<platform::BoxCollider>().size = size;
        return building;
    }

    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
};

TEST_F(TrafficCensusTest, CountsCarsOnceAndThoseTippedOverOrInsideABuilding) {
    Car({0, 0.5f, 0});
    Car({10, 0.5f, 0}, {0, 90, 50});  // on its side, but less than 60 degrees
    Car({20, 0.5f, 0}, {0, 0, 70});   // on its side
    Car({30, 0.5f, 0}, {180, 0, 0});  // on its roof
    // Turned 45 degrees, the box holds (45, 0, 7) but not (45, 0, 9), which an unturned box
    // of the same size would.
    Building({45, 5, 0}, {10, 10, 20});
    Car({45, 0.5f, 7});
    Car({45, 0.5f, 9});
    // A trigger on the Building layer is no wall.
    Building({60, 5, 0}, {10, 10, 10}).GetComponent<platform::BoxCollider>()->isTrigger = true;
    Car({60, 0.5f, 0});

    const TrafficCounts counts = TrafficCensus::Count(runtime);
    EXPECT_EQ(counts.cars, 7);
    EXPECT_EQ(counts.upsideDown, 2);
    EXPECT_EQ(counts.inBuildings, 1);
}

TEST_F(TrafficCensusTest, TheSwitchTakesTheCarsAndTheirSpawnerAwayAndStopsTheLights) {
    Car({0, 0.5f, 0});
    Car({10, 0.5f, 0});
    platform::SceneObject& spawner = runtime.CreateObject("NPCCreator");
    spawner.tag = "NPCCreator";
    platform::SceneObject& lamp = runtime.CreateObject("Light");
    auto& light = lamp.AddComponent<TraficLightController>();
    platform::SceneObject& scenery = runtime.CreateObject("Kerb");

    EXPECT_EQ(TrafficSwitch::SwitchOff(runtime), 2);
    EXPECT_EQ(TrafficCensus::Count(runtime).cars, 0);
    EXPECT_FALSE(spawner.ActiveSelf());
    EXPECT_FALSE(light.Enabled());
    EXPECT_TRUE(lamp.ActiveSelf());
    EXPECT_TRUE(scenery.ActiveSelf());
}

}  // namespace
}  // namespace game::test
