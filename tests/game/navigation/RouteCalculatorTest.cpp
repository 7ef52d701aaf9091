// The calculator in a scene: the graph it reads from its child waypoints, its nearest
// waypoint and routes, and route requests that start where the original loop starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "GpsScene.h"
#include "ReferenceRoute.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using platform::Vec3;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// The small street of GpsStreets.json: A turns into B by its next link and into C by its
// left one, both lead to the dead end D, and E leads into A.
class SceneFile : public testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        ASSERT_TRUE(runtime.LoadSceneNow("GpsStreets"));
        runtime.Tick(1.0 / 60.0);
    }
    Waypoint& Named(const char* name) const {
        return *runtime.FindByName(name)->GetComponent<Waypoint>();
    }
    std::vector<std::string> Names(const std::vector<Waypoint*>& route) const {
        std::vector<std::string> names;
        for (const Waypoint* w : route) names.push_back(w ? w->Owner().name : "(none)");
        return names;
    }

    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/tests/game/navigation/content",
                               .layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
};

TEST_F(SceneFile, RoutesFollowTheLinksInTheirOrder) {
    struct Case {
        const char* start;
        const char* finish;
        std::vector<std::string> route;
    };
    const std::vector<Case> cases = {
        {"A", "D", {"D", "B", "A"}},  // B and C are equally short; next comes before left
        {"C", "D", {"D", "C"}},
        {"E", "D", {"D", "B", "A", "E"}},
        {"A", "A", {"A"}},
        {"D", "A", {}},  // a dead end is never left
        {"B", "C", {}},
        {"A", "Stray Waypoint", {}},  // not a child of the calculator
    };
    for (const Case& c : cases) {
        EXPECT_THAT(Names(RouteCalculator::ShortestPath(Named(c.start), Named(c.finish))),
                    ElementsAreArray(c.route))
            << c.start << " to " << c.finish;
    }
}

TEST_F(SceneFile, TheEarlierChildWinsATieForNearest) {
    // B and C stand 5 from the point, A 10 and D 20; the stray waypoint is no node.
    const Vec3 between(0, 0, 10);
    struct Case {
        std::vector<const char*> dead;
        std::string nearest;
    };
    const std::vector<Case> cases = {{{}, "B"},
                                     {{"B"}, "C"},
                                     {{"B", "C"}, "A"},
                                     {{"C", "B", "A"}, "D"},
                                     {{"A", "B", "C", "D", "E"}, "(none)"}};
    for (const Case& c : cases) {
        std::vector<const Waypoint*> dead;
        for (const char* name : c.dead) dead.push_back(&Named(name));
        EXPECT_THAT(Names({RouteCalculator::GetNearestWaypoint(between, dead)}),
                    ElementsAre(c.nearest))
            << c.dead.size() << " excluded";
    }
}

TEST_F(SceneFile, WaypointMarkersAreHiddenWhileDriving) {
    const auto* flag = runtime.FindByName("Flag")->GetComponent<platform::MeshRenderer>();
    EXPECT_FALSE(flag->Enabled());
    EXPECT_FALSE(Named("A").busStopComponent);
    EXPECT_EQ(Named("A").busStop.Get(), runtime.FindByName("Shelter"));
}

TEST_F(SceneFile, ARequestDrawsTheRouteAndMovesTheMarker) {
    EXPECT_TRUE(RouteCalculator::RequestRoute(Vec3(1, 0, -30), Named("D")));
    runtime.Tick(1.0 / 60.0);

    const auto lines = runtime.FindObjectsOfType<platform::LineRenderer>();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines.front()->WorldPositions(), ElementsAre(Vec3(0, -80, 30), Vec3(5, -80, 10),
                                                             Vec3(0, -80, 0), Vec3(0, -80, -40)));
    EXPECT_EQ(runtime.FindByName("Destination Marker")->transform.Position(), Vec3(0, -70, 30));
    EXPECT_EQ(lines.front()->material.color, (platform::Color{0.1f, 0.6f, 1.0f, 1.0f}));
}

TEST_F(SceneFile, AnUnreachableDestinationTakesTheOldRouteAway) {
    ASSERT_TRUE(RouteCalculator::RequestRoute(Vec3(0, 0, 0), Named("D")));
    EXPECT_FALSE(RouteCalculator::RequestRoute(Vec3(0, 0, 0), Named("Stray Waypoint")));
    runtime.Tick(1.0 / 60.0);

    EXPECT_THAT(runtime.FindObjectsOfType<platform::LineRenderer>(), IsEmpty());
    EXPECT_TRUE(platform::Log::Contains("no waypoint leads to"));
}

// A main road 0 -> 1 -> 2 -> 3 and, beside its start, the lane 4 -> 5 that leads away from it.
const std::vector<RoadNode> kDeadEndLane = {
    {.position = {0, 0, 0}, .next = 1},   {.position = {50, 0, 0}, .next = 2},
    {.position = {100, 0, 0}, .next = 3}, {.position = {150, 0, 0}},
    {.position = {20, 0, 10}, .next = 5}, {.position = {20, 0, 60}}};

TEST(RouteRequest, ATruckBesideADeadEndLaneStartsOnTheMainRoad) {
    GpsScene scene(kDeadEndLane);
    const std::vector<Waypoint*> route = RouteCalculator::PlanRoute(Vec3(20, 0, 12), scene.At(3));
    EXPECT_THAT(scene.Ids(route), ElementsAre(3, 2, 1, 0));
}

TEST(RouteRequest, StartsWhereTheOriginalLoopStarts) {
    GpsScene scene(kDeadEndLane);
    const ReferenceRoute reference(kDeadEndLane);
    for (float x = -30; x <= 180; x += 15) {
        for (float z = -30; z <= 90; z += 15) {
            for (WaypointId destination = 0; destination < 6; ++destination) {
                const Vec3 truck(x, 0, z);
                const std::vector<WaypointId> expected = reference.Request(truck, destination);
                const std::vector<WaypointId> route =
                    scene.Ids(RouteCalculator::PlanRoute(truck, scene.At(destination)));
                ASSERT_EQ(route, expected)
                    << "truck at " << x << ", " << z << " to " << destination;
                EXPECT_EQ(RouteCalculator::RequestRoute(truck, scene.At(destination)),
                          !expected.empty());
                scene.Frame();
                const auto lines = scene.Lines();
                ASSERT_EQ(lines.size(), expected.empty() ? 0u : 1u);
                if (!expected.empty()) {
                    EXPECT_EQ(lines.front()->PositionCount(), expected.size());
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
