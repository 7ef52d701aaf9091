// The prefab object of one gas station: forecourt, pump islands, canopy, shop and price sign,
// and the trigger volume the game refuels in.
#pragma once

#include "GasStationSites.h"
#include "PrefabObjects.h"

namespace game::citygen {

class GasStationObjects {
public:
    // Above the forecourt, up to the canopy: a truck's body fits well inside.
    static constexpr float kAreaHeight = 5.0f;

    // Named as the site, turned to its heading, with a child "RefuelArea" whose
    // RefuelController shows the glowing pad (id "<id>-marker") on the lane.
    static Json Make(const GasStationSite& site);
    // "gas-station-1" for GasStation1.
    static std::string IdOf(const GasStationSite& site);
};

}  // namespace game::citygen
