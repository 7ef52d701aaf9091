// Compares the fast search with the original sorted-list search on random directed road graphs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReferenceRoute.h"
#include "game/navigation/RouteSearch.h"

namespace game {
namespace {

// Up to three distinct links per waypoint; coordinates on whole metres so that equal
// distances to the truck are common.
std::vector<RoadNode> RandomGraph(std::mt19937& random) {
    const int count = std::uniform_int_distribution<int>(1, 30)(random);
    // Drawn once per graph, so some graphs are sparse, with many unreachable pairs, and others are
    // densely linked.
    const double linkChance = std::uniform_real_distribution<double>(0.15, 0.8)(random);
    std::uniform_int_distribution<int> coordinate(-4, 4);
    std::uniform_int_distribution<WaypointId> target(0, count - 1);
    std::bernoulli_distribution linked(linkChance);
    std::vector<RoadNode> nodes(static_cast<std::size_t>(count));
    for (RoadNode& node : nodes) {
        // The height uses integer division, so it stays a whole number from -2 to 2.
        node.position = glm::vec3(coordinate(random), coordinate(random) / 2, coordinate(random));
        std::vector<WaypointId> used;
        for (WaypointId* link : {&node.next, &node.left, &node.right}) {
            const WaypointId to = target(random);
            // A target that repeats an earlier link of this waypoint is dropped, not redrawn,
            // leaving that link at its default. The waypoint's own id is allowed, so self-links
            // occur.
            if (linked(random) && std::find(used.begin(), used.end(), to) == used.end()) {
                *link = to;
                used.push_back(to);
            }
        }
    }
    return nodes;
}

// The route is a chain of links from `start` to `finish`, listed destination first.
::testing::AssertionResult IsLinkChain(const RoadGraph& graph, const std::vector<WaypointId>& route,
                                       WaypointId start, WaypointId finish) {
    // Needs a non-empty route, since front() and back() are read at once; the caller checks that
    // first.
    if (route.front() != finish || route.back() != start) {
        return ::testing::AssertionFailure() << "route does not run from start to finish";
    }
    // Links run against the list order: for the route 3, 1, 0 the loop looks for 1 -> 3 and then 0
    // -> 1. A route of one waypoint has no link to check and passes once start and finish are
    // equal.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const auto links = graph.Successors(route[i + 1]);
        if (std::find(links.begin(), links.end(), route[i]) == links.end()) {
            return ::testing::AssertionFailure()
                   << "no link from " << route[i + 1] << " to " << route[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(RouteSearchProperty, AgreesWithTheReferenceOnRandomGraphs) {
    // The fixed seed makes each run repeat the same sequence, so a trial number from a failure can
    // be reproduced with the same build.
    std::mt19937 random(20240611);
    RouteSearch search;  // one object across graphs of every size
    for (int trial = 0; trial < 300; ++trial) {
        const std::vector<RoadNode> nodes = RandomGraph(random);
        const RoadGraph graph(nodes);
        const NearestWaypointIndex index(graph.Positions());
        const ReferenceRoute reference(nodes);
        const auto count = static_cast<WaypointId>(nodes.size());
        SCOPED_TRACE("trial " + std::to_string(trial));

        for (WaypointId start = 0; start < count; ++start) {
            for (WaypointId finish = 0; finish < count; ++finish) {
                const auto route = search.ShortestPath(graph, start, finish);
                const auto expected = reference.ShortestPath(start, finish);
                // Only the lengths are compared, because several shortest routes may exist and the
                // reference's std::sort does not keep a fixed order among equal distances. The
                // link check below then shows that the route found is a real one. Two empty routes
                // also agree, meaning unreachable.
                ASSERT_EQ(route.size(), expected.size()) << start << " to " << finish;
                if (!route.empty()) {
                    ASSERT_TRUE(IsLinkChain(graph, route, start, finish));
                }
            }
        }

        std::uniform_real_distribution<float> place(-5.0f, 5.0f);
        std::uniform_int_distribution<WaypointId> anyNode(0, count - 1);
        for (int request = 0; request < 20; ++request) {
            // Half the trucks stand on a waypoint, so ties and zero distances come up.
            const glm::vec3 truck = request % 2 == 0
                                        ? graph.Position(anyNode(random))
                                        : glm::vec3(place(random), 0.0f, place(random));
            // The destination is a node of the graph and reaches itself, so the reference can at
            // worst fall back to a route of that one waypoint.
            const WaypointId destination = anyNode(random);
            const auto route = search.PlanRoute(graph, index, truck, destination);
            const auto expected = reference.Request(truck, destination);
            ASSERT_EQ(route.size(), expected.size()) << "request to " << destination;
            if (expected.empty()) {
                continue;
            }
            // The start is the last entry. It must match exactly, even on ties: the reference
            // replaces its nearest waypoint only for a strictly smaller distance, so the lowest id
            // wins.
            ASSERT_EQ(route.back(), expected.back()) << "request to " << destination;
            // Planning must choose among equally short routes just as a direct search from the
            // same start does.
            ASSERT_EQ(route, search.ShortestPath(graph, route.back(), destination));
        }
    }
}

}  // namespace
}  // namespace game
