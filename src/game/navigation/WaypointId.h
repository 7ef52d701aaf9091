// The id of a GPS waypoint: its place among the route calculator's children.
#pragma once

#include <cstdint>

namespace game {

using WaypointId = std::int32_t;
inline constexpr WaypointId kNoWaypoint = -1;

}  // namespace game
