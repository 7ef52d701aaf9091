// The speed-limit zones at the start of every lane, where a truck comes onto a street from a
// junction, and the round sign on the pavement beside each.
#pragma once

#include "LaneGraph.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"

namespace game::citygen {

class SpeedZones {
public:
    // Along the lane from its first waypoint; short, so it covers the lane's start only.
    static constexpr float kZoneLength = 6.0f;
    static constexpr float kZoneHeight = 4.0f;
    // Where the sign stands: this far along the lane, this far onto the pavement.
    static constexpr float kSignAlong = 4.0f;
    static constexpr float kSignFromKerb = 0.7f;

    SpeedZones(const StreetPlan& plan, const LaneGraph& lanes);

    // "SpeedZones": trigger volumes named Speed<limit>. "SpeedSigns": static posts and discs.
    Json TakeZones() { return std::move(zones_); }
    Json TakeSigns() { return std::move(signs_); }

private:
    void AddZone(const Lane& lane, const Road& road, int limit, glm::vec3 start);
    void AddSign(const Lane& lane, const Road& road, int limit, glm::vec3 start, float ground);

    Json zones_;
    Json signs_;
};

}  // namespace game::citygen
