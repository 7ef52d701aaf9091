// The truck dealer near the centre: a glass showroom behind a paved forecourt off a street,
// its sign at the kerb, and the trigger that opens the store when a truck drives onto it.
#pragma once

#include <vector>

#include "CityPlaces.h"
#include "GroundRect.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"

namespace game::citygen {

struct DealershipSite {
    static constexpr float kFrontage = 40.0f;
    static constexpr float kDepth = 36.0f;  // behind the pavement
    static constexpr float kShowroomDepth = 12.0f;

    GroundRect forecourt;  // from the kerb back, the pavement cut away in front
    GroundRect showroom;
    GroundRect trigger;  // the apron in front of the showroom
    float kerb = 0.0f;   // z of the kerb the site opens onto (it faces -z)

    // On the south side of the grid block nearest the centre's north whose frontage no job stop
    // uses.
    static DealershipSite Choose(const StreetPlan& plan, const std::vector<CityPlace>& stops);
};

class Dealership {
public:
    static constexpr float kTriggerHeight = 5.0f;

    // The "Dealership" object, in city coordinates; its night windows join `nightIds`.
    static Json Make(const DealershipSite& site, std::vector<std::string>& nightIds);
};

}  // namespace game::citygen
