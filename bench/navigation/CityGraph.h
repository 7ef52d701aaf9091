// A generated street grid of GPS waypoints for the route benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/navigation/RoadGraph.h"

namespace game {

// Blocks of two-way streets (some one-way) whose lanes turn left, right or go straight on
// at every junction, with dead-end lanes branching off them and driveways leading onto them.
struct CityGraph {
    std::vector<RoadNode> nodes;
    // Waypoints of lanes that lead onto the streets but that no street leads into.
    std::vector<WaypointId> driveways;
    std::vector<WaypointId> deadEndTips;  // the last waypoint of each dead-end lane
    float extent = 0.0f;                  // the streets span [0, extent] in x and z

    // Exactly `waypoints` nodes for any count from a few hundred up; the same seed gives
    // the same city.
    static CityGraph Generate(std::size_t waypoints, std::uint32_t seed);
};

}  // namespace game
