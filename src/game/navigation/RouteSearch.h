// Shortest GPS routes over the road graph and the start waypoint a route request settles on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "NearestWaypointIndex.h"
#include "RoadGraph.h"

namespace game {

// Every link weighs one waypoint, so a breadth-first search finds the routes through the
// fewest waypoints. The object keeps its work buffers between calls; use one per thread.
class RouteSearch {
public:
    // Destination first and start last; empty when `finish` cannot be reached from `start`
    // or either is not a node. Each node keeps the first node that reached it, expanding
    // links in the order next, left, right.
    std::vector<WaypointId> ShortestPath(const RoadGraph& graph, WaypointId start,
                                         WaypointId finish);

    // One entry per node, 1 where `finish` can be reached from it (`finish` itself
    // included). Valid until the next call on this object.
    std::span<const std::uint8_t> NodesReaching(const RoadGraph& graph, WaypointId finish);

    // The route from the waypoint nearest to `from` from which `destination` can be
    // reached (the lowest id among equal distances) to `destination`, the same route
    // ShortestPath gives from there; empty when no waypoint reaches it. `index` must be
    // built from the graph's positions.
    std::vector<WaypointId> PlanRoute(const RoadGraph& graph, const NearestWaypointIndex& index,
                                      glm::vec3 from, WaypointId destination);

private:
    struct Visit {
        std::uint32_t mark = 0;  // equals mark_ once the current search has seen the node
        WaypointId predecessor = kNoWaypoint;
    };

    // Breadth-first from `start` over the links that `follow(u, v)` allows, until `finish`
    // is seen; its predecessors then lead back to `start`.
    template <typename Follow>
    bool SearchForward(const RoadGraph& graph, WaypointId start, WaypointId finish,
                       const Follow& follow);
    // Fills reaching_ and hops_ (links to `finish`) for every node that can reach it.
    void SearchBackward(const RoadGraph& graph, WaypointId finish);
    std::vector<WaypointId> RouteTo(WaypointId finish) const;
    void Prepare(std::size_t nodeCount);

    std::uint32_t mark_ = 0;
    std::vector<Visit> visits_;
    std::vector<WaypointId> queue_;
    std::vector<std::uint8_t> reaching_;
    std::vector<std::int32_t> hops_;
};

}  // namespace game
