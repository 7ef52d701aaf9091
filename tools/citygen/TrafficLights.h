// The city's traffic lights: at each signalled junction its poles and lamps, the trigger volume
// of a TraficLightController on every approach lane up to its stop line and, at a light group,
// the TrafficLightGroupController with its pedestrian lamps and the stop barriers that halt the
// path vehicles while their side is red.
#pragma once

#include <vector>

#include "LaneGraph.h"
#include "PrefabObjects.h"
#include "SignalJunctions.h"
#include "StreetPlan.h"

namespace game::citygen {

class TrafficLights {
public:
    // A group goes through both sides in this time; a single light that follows one of its
    // sides has half of it as its red time, and waits it out once on the avenue.
    static constexpr float kGroupCycle = 32.0f;
    // Single lights elsewhere: the avenue starts red, the street a red phase later.
    static constexpr float kSingleRed = 15.0f;
    // The volume over an approach lane, back from the stop line.
    static constexpr float kVolumeLength = 45.0f;
    static constexpr float kVolumeWidth = 3.6f;

    static Json Make(const StreetPlan& plan, const LaneGraph& lanes,
                     const std::vector<SignalJunction>& junctions);
    // The id of the light volume on approach `index` of junction `junction`.
    static std::string VolumeId(int junction, int index);
};

}  // namespace game::citygen
