// The GPS waypoints of every lane of a street plan and the links that join lanes at
// junctions.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "StreetPlan.h"

namespace game::citygen {

struct LaneWaypoint {
    glm::vec3 position{0.0f};
    int next = -1;  // -1 for none
    int left = -1;
    int right = -1;
};

// One direction of travel along a road: waypoints first..last, in driving order.
struct Lane {
    int road = 0;
    int from = 0;  // junctions
    int to = 0;
    glm::vec2 direction{0.0f};
    int first = 0;
    int last = 0;
};

class LaneGraph {
public:
    static constexpr float kSpacing = 13.0f;

    // Traffic keeps to the right; each lane runs in the middle of its half of the road.
    explicit LaneGraph(const StreetPlan& plan);

    const std::vector<LaneWaypoint>& Waypoints() const { return waypoints_; }
    const std::vector<Lane>& Lanes() const { return lanes_; }

    // The right-hand side of a heading on the ground (x, z).
    static glm::vec2 RightOf(glm::vec2 direction) { return {direction.y, -direction.x}; }
    // Degrees about the vertical axis, 0 facing +z and 90 facing +x.
    static float HeadingOf(glm::vec2 direction);

private:
    void AddLane(const StreetPlan& plan, int road, bool forward);
    // Links the end of `lane` to the start of every other lane leaving its junction.
    void JoinAtJunction(const Lane& lane);

    std::vector<LaneWaypoint> waypoints_;
    std::vector<Lane> lanes_;
};

}  // namespace game::citygen
