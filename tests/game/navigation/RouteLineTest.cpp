// The route line on the minimap: its points, the route length, the destination marker, and
// that only one line is ever left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "GpsScene.h"
#include "platform/core/Layers.h"

namespace game {
namespace {

using platform::Vec3;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// Draws and hides routes on scenes built from short node lists, then reads back the line, the
// route length and the destination marker. Tests act through RouteCalculator's static calls, run a
// frame, and only then look for line renderers. The length is a static of the class and not part
// of a scene, so tests that expect it untouched first give it a value of their own.
struct LineCase {
    std::string name;
    std::vector<RoadNode> nodes;  // the route, destination first
    std::vector<Vec3> points;
    float distance;
    Vec3 marker;
};

class DrawPathCases : public testing::TestWithParam<LineCase> {};

TEST_P(DrawPathCases, LaysTheLineFlatAndMeasuresTheRealRoute) {
    const LineCase& c = GetParam();
    GpsScene scene(c.nodes);
    // The case's nodes double as the route, so the first node is the destination and gets the
    // marker.
    RouteCalculator::DrawPath(scene.waypoints);
    scene.Frame();

    // An assertion rather than an expectation, because front() below needs a line to exist.
    ASSERT_THAT(scene.Lines(), SizeIs(1));
    const platform::LineRenderer& line = *scene.Lines().front();
    EXPECT_THAT(line.WorldPositions(), ElementsAreArray(c.points));
    EXPECT_FLOAT_EQ(RouteCalculator::totalDistance, c.distance);
    EXPECT_EQ(scene.marker->transform.Position(), c.marker);
    EXPECT_EQ(line.Owner().layer, platform::Layers::NameToLayer("Minimap"));
    EXPECT_EQ(line.startWidth, RouteCalculator::kLineWidth);
    EXPECT_EQ(line.endWidth, RouteCalculator::kLineWidth);
    EXPECT_EQ(line.material, scene.calculator->material);
    EXPECT_EQ(scene.calculator->routeLineObject.Get(), &line.Owner());
}

// In the first case the legs measure 50 (30 across, 40 along) and 10 (straight up), hence 60,
// although the last two points differ only in height and so share one drawn point. A single
// waypoint has no leg, so its length is 0, and its own height of 3 is replaced by -80 for the line
// and -70 for the marker.
INSTANTIATE_TEST_SUITE_P(
    Routes, DrawPathCases,
    testing::Values(
        // The climb of the last leg counts in the length but not in the flat line.
        LineCase{"ThreeWaypointsWithAClimb",
                 {{{0, 0, 0}}, {{30, 0, 40}}, {{30, 10, 40}}},
                 {{0, -80, 0}, {30, -80, 40}, {30, -80, 40}},
                 60.0f,
                 {0, -70, 0}},
        LineCase{"OneWaypoint", {{{5, 3, -7}}}, {{5, -80, -7}}, 0.0f, {5, -70, -7}}),
    CaseName());

// Two waypoints a street apart, and a third far off.
const std::vector<RoadNode> kStreet = {{{0, 0, 0}}, {{0, 0, 100}}, {{300, 0, 0}}};

TEST(RouteLine, AHiddenMarkerShowsAtTheFirstDestination) {
    GpsScene scene(kStreet);
    scene.marker->SetActive(false);
    const std::vector<Waypoint*> route = {&scene.At(1), &scene.At(0)};
    RouteCalculator::DrawPath(route);
    scene.Frame();
    EXPECT_TRUE(scene.marker->ActiveSelf());
    EXPECT_EQ(scene.marker->transform.Position(), Vec3(0, -70, 100));
}

// Both routes are drawn before any frame runs, so the replacement has to hold even when the first
// line has not yet lived through a frame.
TEST(RouteLine, ASecondRouteReplacesTheFirst) {
    GpsScene scene(kStreet);
    const std::vector<Waypoint*> first = {&scene.At(1), &scene.At(0)};
    const std::vector<Waypoint*> second = {&scene.At(2), &scene.At(0)};
    RouteCalculator::DrawPath(first);
    RouteCalculator::DrawPath(second);
    scene.Frame();

    ASSERT_THAT(scene.Lines(), SizeIs(1));
    EXPECT_THAT(scene.Lines().front()->WorldPositions(),
                ElementsAre(Vec3(300, -80, 0), Vec3(0, -80, 0)));
    // The second route alone is 300 long; a total that carried over the first route's 100 would
    // read 400.
    EXPECT_FLOAT_EQ(RouteCalculator::totalDistance, 300.0f);
    EXPECT_EQ(scene.marker->transform.Position(), Vec3(300, -70, 0));
}

TEST(RouteLine, HidePathRemovesTheLineAndKeepsDistanceAndMarker) {
    GpsScene scene(kStreet);
    const std::vector<Waypoint*> route = {&scene.At(1), &scene.At(0)};
    RouteCalculator::DrawPath(route);
    RouteCalculator::HidePath();
    // Checked before the frame runs: the calculator must let go of the line within HidePath
    // itself, not once the object is gone.
    EXPECT_FALSE(scene.calculator->routeLineObject) << "still names the line being destroyed";
    scene.Frame();

    EXPECT_THAT(scene.Lines(), IsEmpty());
    EXPECT_FALSE(scene.calculator->routeLineObject);
    EXPECT_FLOAT_EQ(RouteCalculator::totalDistance, 100.0f);
    EXPECT_EQ(scene.marker->transform.Position(), Vec3(0, -70, 100));
}

TEST(RouteLine, HidePathWithoutALineChangesNothing) {
    GpsScene scene(kStreet);
    // Values that no route in this scene would produce, so any write by HidePath shows up below.
    RouteCalculator::totalDistance = 42.0f;
    scene.marker->transform.localPosition = Vec3(1, 2, 3);
    RouteCalculator::HidePath();
    scene.Frame();

    EXPECT_THAT(scene.Lines(), IsEmpty());
    EXPECT_FLOAT_EQ(RouteCalculator::totalDistance, 42.0f);
    EXPECT_EQ(scene.marker->transform.Position(), Vec3(1, 2, 3));
}

TEST(RouteLine, AnEmptyRouteLeavesNoLineAndNoDistance) {
    GpsScene scene(kStreet);
    const std::vector<Waypoint*> route = {&scene.At(1), &scene.At(0)};
    RouteCalculator::DrawPath(route);
    // Unlike HidePath, drawing an empty route also resets the length, here from 100 to 0.
    RouteCalculator::DrawPath({});
    scene.Frame();

    EXPECT_THAT(scene.Lines(), IsEmpty());
    EXPECT_EQ(RouteCalculator::totalDistance, 0.0f);
}

// The length stays at 7 here, whereas the same empty route sets it to 0 when the scene has a
// calculator. Both calls must also return normally with nothing to act on.
TEST(RouteLine, NothingIsDrawnWithoutACalculator) {
    platform::Runtime runtime{{.layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
    runtime.NewScene("Empty");
    RouteCalculator::totalDistance = 7.0f;
    RouteCalculator::DrawPath({});
    RouteCalculator::HidePath();
    runtime.Tick(1.0 / 60.0);

    EXPECT_THAT(runtime.FindObjectsOfType<platform::LineRenderer>(), IsEmpty());
    EXPECT_EQ(RouteCalculator::totalDistance, 7.0f);
}

}  // namespace
}  // namespace game
