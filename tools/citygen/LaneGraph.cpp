// Places waypoints along the lanes and links them straight on, left and right.
#include "LaneGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace game::citygen {

// Turns each road into two opposite lanes of waypoints and joins them into a graph that can be
// driven. The constructor first lays out all lanes with AddLane, then links their ends with
// JoinAtJunction, which searches the finished list. Links are indices into one shared waypoint
// array, so its order must not change afterwards. Headings put x first in atan2 because they are
// measured from +z.
float LaneGraph::HeadingOf(glm::vec2 direction) {
    return std::atan2(direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

LaneGraph::LaneGraph(const StreetPlan& plan) {
    for (std::size_t road = 0; road < plan.Roads().size(); ++road) {
        AddLane(plan, static_cast<int>(road), true);
        AddLane(plan, static_cast<int>(road), false);
    }
    for (const Lane& lane : lanes_) JoinAtJunction(lane);
}

void LaneGraph::AddLane(const StreetPlan& plan, int road, bool forward) {
    const Road& r = plan.Roads()[static_cast<std::size_t>(road)];
    Lane lane;
    lane.road = road;
    lane.from = forward ? r.from : r.to;
    lane.to = forward ? r.to : r.from;
    const Junction& from = plan.Junctions()[static_cast<std::size_t>(lane.from)];
    const Junction& to = plan.Junctions()[static_cast<std::size_t>(lane.to)];
    const glm::vec2 span = to.position - from.position;
    const float length = glm::length(span);
    lane.direction = span / length;
    const glm::vec2 side = RightOf(lane.direction) * (r.width * 0.25f);
    const float begin = from.clearance;
    const float end = length - to.clearance;
    // Rounds up so that gaps never exceed kSpacing: 40 between the clearances gives 4 steps of 10
    // and 5 waypoints.
    const int steps = std::max(1, static_cast<int>(std::ceil((end - begin) / kSpacing)));
    lane.first = static_cast<int>(waypoints_.size());
    for (int k = 0; k <= steps; ++k) {
        const float t = begin + (end - begin) * static_cast<float>(k) / static_cast<float>(steps);
        const glm::vec2 p = from.position + lane.direction * t + side;
        LaneWaypoint w;
        w.position = {p.x, 0.0f, p.y};
        // The waypoint is not stored yet, so size + 1 is the index of the one after it. The last
        // keeps -1 until JoinAtJunction.
        if (k < steps) w.next = static_cast<int>(waypoints_.size()) + 1;
        waypoints_.push_back(w);
    }
    lane.last = static_cast<int>(waypoints_.size()) - 1;
    lanes_.push_back(lane);
}

void LaneGraph::JoinAtJunction(const Lane& lane) {
    LaneWaypoint& end = waypoints_[static_cast<std::size_t>(lane.last)];
    const glm::vec2 right = RightOf(lane.direction);
    std::vector<const Lane*> turns;
    for (const Lane& out : lanes_) {
        // Skipping the lane's own road rules out a U-turn.
        if (out.from != lane.to || out.road == lane.road) continue;
        if (glm::dot(out.direction, lane.direction) > 0.5f) {
            end.next = out.first;
        } else {
            turns.push_back(&out);
        }
    }
    for (const Lane* out : turns) {
        const bool toRight = glm::dot(out->direction, right) > 0.0f;
        // Where the road only bends, the bend is the way straight on.
        if (turns.size() == 1 && end.next < 0) {
            end.next = out->first;
        } else if (toRight) {
            end.right = out->first;
        } else {
            end.left = out->first;
        }
    }
}

}  // namespace game::citygen
