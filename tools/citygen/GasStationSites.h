// Where the gas stations stand: one on each side of the grid, in the outer band, beside the
// lane of the outermost street that has the band on its right.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "CityPlaces.h"
#include "GroundRect.h"
#include "LaneGraph.h"
#include "StreetPlan.h"

namespace game::citygen {

// A station's own frame: x to the right of the lane's direction of travel, z along it, the
// origin on the lane's waypoint beside the pumps.
struct GasStationSite {
    // Along the street from the middle of the frontage, and how deep the forecourt reaches
    // behind the pavement.
    static constexpr float kHalfFrontage = 20.0f;
    static constexpr float kDepth = 26.0f;

    std::string name;  // GasStation1 ...
    int waypoint = 0;
    glm::vec3 position{0.0f};
    glm::vec2 direction{0.0f};
    float heading = 0.0f;
    std::string street;
    float kerb = 0.0f;  // from the lane's centre to the kerb

    // Local (x, z) on the ground, in world (x, z).
    glm::vec2 ToWorld(glm::vec2 local) const;
    // From the kerb across pavement and forecourt, the whole frontage long.
    GroundRect Forecourt() const;
};

class GasStationSites {
public:
    // Lanes holding a job stop are passed over: a stop's signs would stand in the forecourt.
    static std::vector<GasStationSite> Choose(const StreetPlan& plan, const LaneGraph& lanes,
                                              const std::vector<CityPlace>& stops);
};

}  // namespace game::citygen
