// The committed city loads as a prefab with nothing left unknown, and its pieces sit on
// the layers, colliders and batches that the game's cameras and physics expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "game/truck/RefuelController.h"
#include "game/truck/TriggerSpeedLimit.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace game::citygen {
namespace {

using platform::Layers;
using platform::SceneObject;

// Loads the committed city through the engine's own runtime and inspects the live objects instead
// of the JSON. SetUp empties the log, opens a scene and instantiates the prefab, so each test
// starts from a fresh city. Group fetches the named parts that the tests walk for layers,
// colliders and behaviours. The block test goes further and instantiates the streamed prefabs one
// at a time in the same scene.
class CityPrefab : public testing::Test {
protected:
    void SetUp() override {
        // Must come before Instantiate: LoadsWithoutComplaint reads whatever the log holds
        // afterwards, and older lines would count against the city.
        platform::Log::Clear();
        runtime.NewScene("City");
        city = runtime.Instantiate("World/City");
        ASSERT_NE(city, nullptr);
    }
    // A missing group has already failed the test through EXPECT_NE; returning the city keeps the
    // reference valid, so the caller can run on without a null.
    SceneObject& Group(const std::string& name) {
        SceneObject* group = city->Find(name);
        EXPECT_NE(group, nullptr) << name;
        return group ? *group : *city;
    }
    // Content is read from the source tree, so these tests see the prefabs as committed, not a
    // freshly generated city.
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    SceneObject* city = nullptr;
};

TEST_F(CityPrefab, LoadsWithoutComplaint) {
    for (const platform::LogLine& line : platform::Log::Lines()) {
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
    }
}

// Every streamed block loads as the game's CityCreatorController would load it, its walls static
// on the Building layer (their colliders, one a building: CityBlocksTest), its trees below the
// city's ground on the Vegetation layer.
TEST_F(CityPrefab, BlocksLoadWithStaticSolidWallsOnTheirLayers) {
    const int building = Layers::NameToLayer("Building");
    const int vegetation = Layers::NameToLayer("Vegetation");
    int blocks = 0;
    const std::filesystem::path folder =
        std::filesystem::path(LONGHAUL_SOURCE_DIR) / "content/resources/World/Blocks";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        // Cleared for each block, so a warning found below belongs to the block named in the
        // message.
        platform::Log::Clear();
        SceneObject* block = runtime.Instantiate("World/Blocks/" + name);
        ASSERT_NE(block, nullptr) << name;
        for (const platform::LogLine& line : platform::Log::Lines()) {
            EXPECT_LT(line.level, platform::LogLevel::Warning) << name << ": " << line.text;
        }
        ++blocks;
        for (const auto& child : block->Children()) {
            if (child->name == "Building") {
                EXPECT_EQ(child->layer, building) << name;
                const auto* renderer = child->GetComponent<platform::MeshRenderer>();
                // ASSERT rather than EXPECT, because the next line dereferences the renderer.
                ASSERT_NE(renderer, nullptr) << name;
                EXPECT_TRUE(renderer->isStatic) << name;
            }
            // A prefix match, so a piece named "Tree Trunk" is held to the layer as well.
            if (child->name.starts_with("Tree")) {
                EXPECT_EQ(child->layer, vegetation) << name;
            }
        }
        // Each block is gone before the next one loads, so the scene does not fill up with them
        // over the loop.
        runtime.Destroy(*block);
        runtime.FlushDestroys();
    }
    // Without a floor on the count, an almost empty folder would let the loop above pass with
    // little checked.
    EXPECT_GT(blocks, 100);
}

TEST_F(CityPrefab, RoadsShowOnTheStreetMapAndCarryTheTruck) {
    const int road = Layers::NameToLayer("Road");
    for (const auto& child : Group("Roads").Children()) {
        EXPECT_EQ(child->layer, road);
        EXPECT_NE(child->GetComponent<platform::BoxCollider>(), nullptr);
    }
    EXPECT_NE(Group("Ground").GetComponent<platform::BoxCollider>(), nullptr);
}

TEST_F(CityPrefab, TheCalculatorsChildrenAreAllWaypoints) {
    SceneObject& calculator = Group("RouteCalculator");
    EXPECT_NE(calculator.GetComponent<RouteCalculator>(), nullptr);
    ASSERT_GE(calculator.Children().size(), 1500u);
    for (const auto& child : calculator.Children()) {
        const auto* waypoint = child->GetComponent<Waypoint>();
        ASSERT_NE(waypoint, nullptr) << child->name;
        // One link out is enough, whichever of the three it is; a waypoint with none would be a
        // dead end for a route.
        EXPECT_TRUE(waypoint->next || waypoint->left || waypoint->right) << child->name;
    }
}

TEST_F(CityPrefab, TheGpsMarksItsDestinationOnTheMinimap) {
    auto* calculator = Group("RouteCalculator").GetComponent<RouteCalculator>();
    ASSERT_NE(calculator, nullptr);
    SceneObject* marker = calculator->destinationMapIcon.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->layer, Layers::NameToLayer("Minimap"));
    EXPECT_NE(marker->GetComponent<platform::MeshRenderer>(), nullptr);
    // Checked before the route is requested, so that the later check on the marker proves the
    // request switched it on.
    EXPECT_FALSE(marker->ActiveSelf()) << "a marker before any route marks nothing";

    // One frame runs before the request, which is made on the class and not through the calculator
    // pointer above.
    runtime.Tick(1.0 / 60.0);
    const auto& waypoints = Group("RouteCalculator").Children();
    const SceneObject& from = *waypoints.front();
    // The middle of the list: with 1500 waypoints this is index 750, well apart in the list from
    // the first one used as the start.
    const SceneObject& to = *waypoints[waypoints.size() / 2];
    ASSERT_TRUE(
        RouteCalculator::RequestRoute(from.transform.Position(), *to.GetComponent<Waypoint>()));
    EXPECT_TRUE(marker->ActiveInHierarchy());
    const platform::Vec3 at = to.transform.Position();
    // The marker takes x and z from the destination but keeps a fixed height of its own, so the
    // waypoint's y does not matter.
    EXPECT_EQ(marker->transform.Position(),
              platform::Vec3(at.x, RouteCalculator::kMarkerHeight, at.z));
}

TEST_F(CityPrefab, StationsAndZonesLoadWithTheirBehaviours) {
    const auto& stations = Group("GasStations").Children();
    ASSERT_GE(stations.size(), 4u);
    for (const auto& station : stations) {
        SceneObject* area = station->Find("RefuelArea");
        ASSERT_NE(area, nullptr) << station->name;
        const auto* box = area->GetComponent<platform::BoxCollider>();
        ASSERT_NE(box, nullptr) << station->name;
        EXPECT_TRUE(box->isTrigger);
        const auto* refuel = area->GetComponent<RefuelController>();
        ASSERT_NE(refuel, nullptr) << station->name;
        // Get is null when the reference in the prefab led to no renderer, so this tests the link
        // and not just the field.
        EXPECT_NE(refuel->meshRenderer.Get(), nullptr) << station->name << ": no marker";
    }
    const auto& zones = Group("SpeedZones").Children();
    ASSERT_GT(zones.size(), 400u);
    for (const auto& zone : zones) {
        EXPECT_NE(zone->GetComponent<TriggerSpeedLimit>(), nullptr) << zone->name;
        const auto* box = zone->GetComponent<platform::BoxCollider>();
        // The null test comes first, so a zone without a collider is reported by name instead of
        // crashing the run.
        EXPECT_TRUE(box && box->isTrigger) << zone->name;
    }
}

}  // namespace
}  // namespace game::citygen
