// The GPS search as originally written (a sorted open list, a waypoint scan, an exclusion loop),
// kept as the yardstick for the fast search in tests and benchmarks.
#pragma once

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "game/navigation/RoadGraph.h"

namespace game {

class ReferenceRoute {
public:
    // The adjacency table, one entry per child in child order: no map for a waypoint
    // without links, otherwise next, left, right with weight 1 for those that are set.
    explicit ReferenceRoute(std::span<const RoadNode> nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const RoadNode& node = nodes[i];
            positions_.push_back(node.position);
            std::optional<Adjacency> adjacency;
            for (const WaypointId link : {node.next, node.left, node.right}) {
                if (link != kNoWaypoint) {
                    if (!adjacency) {
                        adjacency.emplace();
                    }
                    adjacency->emplace_back(link, 1);
                }
            }
            vertices_.emplace_back(static_cast<WaypointId>(i), std::move(adjacency));
        }
    }

    // Destination first, start last; empty for none.
    std::vector<WaypointId> ShortestPath(WaypointId start, WaypointId finish) const {
        std::vector<int> distance(vertices_.size());
        std::vector<std::optional<WaypointId>> previous(vertices_.size());
        std::vector<WaypointId> open;
        for (const auto& [node, adjacency] : vertices_) {
            distance[At(node)] = node == start ? 0 : INT_MAX;
            open.push_back(node);
        }
        while (!open.empty()) {
            std::sort(open.begin(), open.end(), [&](WaypointId x, WaypointId y) {
                return distance[At(x)] - distance[At(y)] < 0;
            });
            WaypointId u = open.front();
            open.erase(open.begin());
            if (distance[At(u)] == INT_MAX) {
                return {};
            }
            if (u == finish) {
                std::vector<WaypointId> route;
                while (previous[At(u)]) {
                    route.push_back(u);
                    u = *previous[At(u)];
                }
                route.push_back(start);
                return route;
            }
            const std::optional<Adjacency>& adjacency = vertices_[At(u)].second;
            if (!adjacency) {
                continue;
            }
            for (const auto& [v, weight] : *adjacency) {
                const int alt = distance[At(u)] + weight;
                if (alt < distance[At(v)]) {
                    distance[At(v)] = alt;
                    previous[At(v)] = u;
                }
            }
        }
        return {};
    }

    WaypointId NearestWaypoint(glm::vec3 referencePosition,
                               const std::vector<WaypointId>& deadStart) const {
        float best = 3.4028235e38f;
        WaypointId nearest = kNoWaypoint;
        for (std::size_t i = 0; i < positions_.size(); ++i) {
            const auto id = static_cast<WaypointId>(i);
            if (std::find(deadStart.begin(), deadStart.end(), id) != deadStart.end()) {
                continue;
            }
            const float d = glm::distance(referencePosition, positions_[i]);
            if (d < best) {
                best = d;
                nearest = id;
            }
        }
        return nearest;
    }

    // The route request: try the nearest waypoint, exclude it when it leads nowhere near
    // the destination, try the next; stops once every waypoint is excluded.
    std::vector<WaypointId> Request(glm::vec3 truckPosition, WaypointId waypointEnd) const {
        std::vector<WaypointId> deadStart;
        while (true) {
            const WaypointId start = NearestWaypoint(truckPosition, deadStart);
            if (start == kNoWaypoint) {
                return {};
            }
            std::vector<WaypointId> route = ShortestPath(start, waypointEnd);
            if (!route.empty()) {
                return route;
            }
            deadStart.push_back(start);
        }
    }

private:
    using Adjacency = std::vector<std::pair<WaypointId, int>>;
    static std::size_t At(WaypointId id) { return static_cast<std::size_t>(id); }

    std::vector<std::pair<WaypointId, std::optional<Adjacency>>> vertices_;
    std::vector<glm::vec3> positions_;
};

}  // namespace game
