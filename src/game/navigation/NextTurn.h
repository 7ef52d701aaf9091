// Where the route turns next: from the truck's place along the route's polyline, the first
// corner sharp enough to be a turn at a junction, its side and the distance along the road.
#pragma once

#include <span>

#include "platform/core/Math.h"

namespace game {

enum class TurnKind { Straight, Left, Right };

struct NextTurnInfo {
    TurnKind kind = TurnKind::Straight;
    // Metres along the route to the corner; for Straight, to the route's end.
    float distance = 0.0f;
};

// Bends gentler than this (degrees) are a road's curve, not a turn.
inline constexpr float kTurnAngle = 30.0f;

// `route` runs from the start to the destination (y is ignored); with fewer than two points
// there is nothing ahead: Straight at 0.
NextTurnInfo NextTurn(std::span<const platform::Vec3> route, platform::Vec3 truck);

}  // namespace game
