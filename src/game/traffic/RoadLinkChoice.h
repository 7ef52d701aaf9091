// Which link of a road-graph node a car takes for one random draw.
#pragma once

namespace game {

class Waypoint;

// `draw` in 0..999 names link draw % 3 (0 next, 1 left, 2 right); a missing one passes to the
// following link in that cyclic order. Null when the node has no link at all.
Waypoint* PickLink(const Waypoint& node, int draw);

}  // namespace game
