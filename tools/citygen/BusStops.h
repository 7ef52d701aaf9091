// The bus stops of the avenues: a BusStop object at every shelter, and the GPS waypoint of the
// lane beside it that names the stop (its `busStop`), where the path vehicles pause.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "LaneGraph.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"
#include "StreetProps.h"

namespace game::citygen {

struct BusStopSite {
    std::string id;
    glm::vec2 at{0.0f};
    glm::vec2 road{0.0f};
    int waypoint = 0;  // on the lane along the kerb
    std::string street;
};

class BusStops {
public:
    // The lane's waypoint must be this near the shelter.
    static constexpr float kReach = 12.0f;

    static std::vector<BusStopSite> Choose(const StreetPlan& plan, const LaneGraph& lanes,
                                           const std::vector<ShelterSpot>& shelters);
    static Json Make(const std::vector<BusStopSite>& stops);
    // Waypoint index -> the id of its stop, for the road graph's `busStop` links.
    static std::map<int, std::string> ByWaypoint(const std::vector<BusStopSite>& stops);
};

}  // namespace game::citygen
