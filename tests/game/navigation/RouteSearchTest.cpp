// Checks routes, reachability and the route request's start on small hand-made road graphs.
#include "game/navigation/RouteSearch.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CaseName.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Runs the route search on road graphs small enough to follow by hand. The letters are plain
// waypoint ids from 0 up, so each one is also an index into a node list. One table checks shortest
// paths between two given waypoints, a separate test checks which nodes can reach a destination,
// and a second table checks whole requests, where the start is picked from the truck's position.
// Routes are listed destination first, and an empty list means no route.
enum : WaypointId { A, B, C, D, E, F };

// A -> B -> C by next links.
const std::vector<RoadNode> kChain = {
    {.position = {0, 0, 0}, .next = B}, {.position = {10, 0, 0}, .next = C}, {{20, 0, 0}}};

// Three links through the far waypoint F against four through the close ones.
const std::vector<RoadNode> kShortcutInMetres = {{.position = {0, 0, 0}, .next = C, .left = F},
                                                 {{3, 0, 0}},
                                                 {.position = {1, 0, 0}, .next = D},
                                                 {.position = {2, 0, 0}, .next = E},
                                                 {.position = {2.5f, 0, 0}, .next = B},
                                                 {.position = {0, 0, 500}, .next = B}};

// A reaches the dead end D and, by its left link, C -> E.
const std::vector<RoadNode> kDeadEnd = {{.next = D, .left = C}, {}, {.next = E}, {}, {}};

// Two equally short ways from A to D; B is A's next, C its left.
const std::vector<RoadNode> kDiamond = {{.next = B, .left = C}, {.next = D}, {.right = D}, {}};
// The same two ways with A's links exchanged, so a search that preferred the lower id instead of
// the link order would give itself away.
const std::vector<RoadNode> kDiamondSwapped = {
    {.next = C, .left = B}, {.next = D}, {.right = D}, {}};

struct PathCase {
    std::string name;
    std::vector<RoadNode> nodes;
    WaypointId start, finish;
    std::vector<WaypointId> expected;
    // GoogleTest finds this overload when it prints a parameter, so a failure shows the case name.
    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }
};

class ShortestPathCases : public testing::TestWithParam<PathCase> {};

TEST_P(ShortestPathCases, FindsTheRouteDestinationFirst) {
    const PathCase& c = GetParam();
    RouteSearch search;
    EXPECT_THAT(search.ShortestPath(RoadGraph(c.nodes), c.start, c.finish),
                ElementsAreArray(c.expected));
}

// Length counts links, not metres. In kShortcutInMetres, A -> F -> B has two links but covers
// about 1000 metres, while A -> C -> D -> E -> B has four links and covers only 3; the first must
// win. In the diamonds both ways have two links, and the one through A's next link is kept. The id
// 7 lies beyond the three nodes of kChain.
INSTANTIATE_TEST_SUITE_P(
    Routes, ShortestPathCases,
    testing::Values(PathCase{"StartIsFinish", kChain, B, B, {B}},
                    PathCase{"AlongTheChain", kChain, A, C, {C, B, A}},
                    PathCase{"AgainstTheChain", kChain, C, A, {}},
                    PathCase{"FewestWaypointsBeatFewerMetres", kShortcutInMetres, A, B, {B, F, A}},
                    PathCase{"EndsAtADeadEnd", kDeadEnd, A, D, {D, A}},
                    PathCase{"NothingBeyondADeadEnd", kDeadEnd, D, E, {}},
                    PathCase{"FirstPredecessorKept", kDiamond, A, D, {D, B, A}},
                    PathCase{"FirstPredecessorByLinkOrder", kDiamondSwapped, A, D, {D, C, A}},
                    PathCase{"StartNotANode", kChain, kNoWaypoint, A, {}},
                    PathCase{"FinishNotANode", kChain, A, 7, {}},
                    PathCase{"EmptyGraph", {}, A, A, {}}),
    CaseName());

TEST(RouteSearch, NodesReachingFollowsLinksBackwards) {
    // A -> B -> C, D -> B, and B turns right into the dead end E.
    const std::vector<RoadNode> nodes = {{.next = B}, {.next = C, .right = E}, {}, {.left = B}, {}};
    const RoadGraph graph(nodes);
    RouteSearch search;
    // The result holds one flag per node in id order. The destination counts as reaching itself,
    // so C is flagged although it has no links, while E cannot get back to C.
    EXPECT_THAT(search.NodesReaching(graph, C), ElementsAre(1, 1, 1, 1, 0));
    EXPECT_THAT(search.NodesReaching(graph, E), ElementsAre(1, 1, 0, 1, 1));
    // An id outside the graph still yields a flag for each of the five nodes, all of them 0.
    EXPECT_THAT(search.NodesReaching(graph, 9), ElementsAre(0, 0, 0, 0, 0));
}

struct RequestCase {
    std::string name;
    std::vector<RoadNode> nodes;
    glm::vec3 truck;
    WaypointId destination;
    std::vector<WaypointId> expected;
    friend void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }
};

class PlanRouteCases : public testing::TestWithParam<RequestCase> {};

TEST_P(PlanRouteCases, StartsAtTheNearestWaypointThatLeadsThere) {
    const RequestCase& c = GetParam();
    const RoadGraph graph(c.nodes);
    // The index is built from the same graph's positions, so the ids it yields fit that graph.
    const NearestWaypointIndex index(graph.Positions());
    RouteSearch search;
    EXPECT_THAT(search.PlanRoute(graph, index, c.truck, c.destination),
                ElementsAreArray(c.expected));
}

// A road 0 -> 1 -> 2 -> 3 with a dead-end lane 1 -> 4 -> 5 off it.
const std::vector<RoadNode> kRoadWithLane = {
    {.position = {0, 0, 0}, .next = 1},    {.position = {50, 0, 0}, .next = 2, .right = 4},
    {.position = {100, 0, 0}, .next = 3},  {.position = {150, 0, 0}},
    {.position = {50, 0, -20}, .next = 5}, {.position = {50, 0, -40}}};

// In DeadEndLaneFallsBack the truck is about 2.8 from waypoint 5, 22 from 4, 42 from 1 and 64 from
// 2, so the start is 1. In OnlyTheDestinationReachesItself the truck stands on C, but neither C
// nor B leads to A, leaving the farthest waypoint as the whole route. The id 6 is one past the
// last node of the road. A NaN position makes each distance NaN, which compares as nearer than
// nothing, so no start is found.
INSTANTIATE_TEST_SUITE_P(
    Requests, PlanRouteCases,
    testing::Values(
        RequestCase{"NearestLeadsThere", kRoadWithLane, {98, 0, 3}, 3, {3, 2}},
        RequestCase{"EqualDistanceTakesEarlierChild",
                    {{.position = {-5, 0, 0}, .next = 2},
                     {.position = {5, 0, 0}, .next = 2},
                     {.position = {0, 0, 50}}},
                    {0, 0, 0},
                    2,
                    {2, 0}},
        // 5 and then 4 lead only into the lane; 1 is the next nearest.
        RequestCase{"DeadEndLaneFallsBack", kRoadWithLane, {52, 0, -42}, 3, {3, 2, 1}},
        RequestCase{"OnlyTheDestinationReachesItself", kChain, {20, 0, 0}, A, {A}},
        RequestCase{"DestinationNotANode", kRoadWithLane, {0, 0, 0}, 6, {}},
        RequestCase{"NoDestination", kRoadWithLane, {0, 0, 0}, kNoWaypoint, {}},
        RequestCase{
            "TruckNowhere", kRoadWithLane, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, 3, {}},
        RequestCase{"NoWaypoints", {}, {0, 0, 0}, A, {}}),
    CaseName());

}  // namespace
}  // namespace game
