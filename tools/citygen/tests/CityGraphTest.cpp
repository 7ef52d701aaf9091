// The GPS rules on generated road graphs: links name waypoints, lanes join at junctions
// the right way round, and every waypoint can reach every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CityGenerator.h"
#include "CityRoads.h"
#include "game/navigation/RouteSearch.h"

namespace game::citygen {
namespace {

// Generates a city for each seed, reads its road nodes back from the city text and builds the
// navigation graph from them. The tests then check that graph by its links and by plain geometry
// on the ground plane. A waypoint's id is its index in both the node list and the graph, so the
// tests move freely between a node's turn fields and the graph's successors and predecessors.
glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

class CityGraph : public testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        roads = std::make_unique<CityRoads>(CityGenerator::Generate(GetParam()).city);
        graph = RoadGraph(roads->Nodes());
    }
    std::unique_ptr<CityRoads> roads;
    RoadGraph graph;
};

TEST_P(CityGraph, KeepsTheGraphRules) {
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(roads->Faults().empty()) << roads->Faults().front();
    EXPECT_GE(graph.Size(), 1500u);
}

TEST_P(CityGraph, EveryWaypointReachesEveryOther) {
    // Everything reaches node 0 and node 0 reaches everything: one strong component.
    RouteSearch search;
    // This is the backward half: one flag per waypoint, set if it can reach node 0. With the
    // forward half below, a route from any u to any v exists by way of node 0.
    const auto reaching = search.NodesReaching(graph, 0);
    std::size_t cannotReach = 0;
    for (std::uint8_t r : reaching) cannotReach += r ? 0 : 1;
    EXPECT_EQ(cannotReach, 0u);

    // The forward half walks successors from node 0 with an explicit stack. Waypoints are marked
    // when pushed, so each enters the stack at most once, even where lanes join or loop.
    std::vector<bool> seen(graph.Size(), false);
    std::vector<WaypointId> open{0};
    seen[0] = true;
    while (!open.empty()) {
        const WaypointId u = open.back();
        open.pop_back();
        for (WaypointId v : graph.Successors(u)) {
            if (!seen[static_cast<std::size_t>(v)]) {
                seen[static_cast<std::size_t>(v)] = true;
                open.push_back(v);
            }
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
}

TEST_P(CityGraph, LinksAreShortSteps) {
    for (std::size_t u = 0; u < graph.Size(); ++u) {
        const WaypointId id = static_cast<WaypointId>(u);
        for (WaypointId v : graph.Successors(id)) {
            const float step = glm::length(graph.Position(v) - graph.Position(id));
            EXPECT_GT(step, 5.0f) << "waypoint " << u;
            EXPECT_LT(step, 22.0f) << "waypoint " << u;
        }
    }
}

TEST_P(CityGraph, TurnsGoToTheirSide) {
    int turns = 0;
    for (std::size_t u = 0; u < graph.Size(); ++u) {
        const RoadNode& node = roads->Nodes()[u];
        if (node.left == kNoWaypoint && node.right == kNoWaypoint) continue;
        const auto from = graph.Predecessors(static_cast<WaypointId>(u));
        ASSERT_FALSE(from.empty());
        const glm::vec2 here = Flat(node.position);
        // The direction of arrival comes from the first predecessor, which is why the list must
        // not be empty.
        const glm::vec2 heading = glm::normalize(here - Flat(graph.Position(from[0])));
        const glm::vec2 right = CityRoads::RightOf(heading);
        if (node.right != kNoWaypoint) {
            // The sign of the dot product gives the side: a target 6 to the right yields +6 and
            // passes here, while one straight ahead yields 0 and fails as either turn.
            EXPECT_GT(glm::dot(Flat(graph.Position(node.right)) - here, right), 0.0f) << u;
            ++turns;
        }
        if (node.left != kNoWaypoint) {
            EXPECT_LT(glm::dot(Flat(graph.Position(node.left)) - here, right), 0.0f) << u;
            ++turns;
        }
    }
    // Without this floor, a graph with no turns at all would pass.
    EXPECT_GT(turns, 200);
}

TEST_P(CityGraph, TrafficKeepsToTheRight) {
    // Mid-lane, the oncoming lane runs close by on the left and nothing on the right.
    const auto& nodes = roads->Nodes();
    int checked = 0;
    for (std::size_t u = 0; u < nodes.size(); u += 7) {
        const WaypointId id = static_cast<WaypointId>(u);
        const RoadNode& node = nodes[u];
        const auto from = graph.Predecessors(id);
        // Keeps only waypoints inside a plain run of lane: one way in, one way out, and the same
        // just before and after. The test for a missing next comes first, since the later terms
        // look that waypoint up.
        if (node.next == kNoWaypoint || graph.Successors(id).size() != 1 || from.size() != 1 ||
            graph.Successors(node.next).size() != 1 || graph.Predecessors(from[0]).size() != 1) {
            continue;
        }
        const glm::vec2 here = Flat(node.position);
        const glm::vec2 heading = glm::normalize(Flat(graph.Position(node.next)) - here);
        // The filter above guarantees exactly one successor here.
        const WaypointId after = graph.Successors(node.next)[0];
        const glm::vec2 before = glm::normalize(here - Flat(graph.Position(from[0])));
        const glm::vec2 beyond =
            glm::normalize(Flat(graph.Position(after)) - Flat(graph.Position(node.next)));
        // Bends and junctions are a step away: other lanes cross there.
        if (glm::dot(before, heading) < 0.999f || glm::dot(beyond, heading) < 0.999f) continue;
        const glm::vec2 right = CityRoads::RightOf(heading);
        bool onLeft = false;
        bool onRight = false;
        for (const glm::vec3& p : graph.Positions()) {
            const glm::vec2 d = Flat(p) - here;
            // Looks only at waypoints nearly abreast. One 3 ahead and 7 to the left has across =
            // -7 and counts as the oncoming lane; at +7 it would fail the test. The waypoint
            // itself has across = 0 and sets neither flag.
            if (std::abs(glm::dot(d, heading)) > 7.5f) continue;
            const float across = glm::dot(d, right);
            onLeft = onLeft || (across < -5.5f && across > -8.5f);
            onRight = onRight || (across > 5.5f && across < 8.5f);
        }
        EXPECT_TRUE(onLeft && !onRight) << "waypoint " << u;
        ++checked;
    }
    // Guards against the filters skipping nearly everything.
    EXPECT_GT(checked, 300);
}

// Every test above runs once per seed, and SetUp generates the city again for each run.
INSTANTIATE_TEST_SUITE_P(Seeds, CityGraph,
                         testing::Values(CityGenerator::kDefaultSeed, 1u, 2u, 20250u));

}  // namespace
}  // namespace game::citygen
