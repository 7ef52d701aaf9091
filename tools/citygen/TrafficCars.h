// The road-graph cars: instances of the car prefabs standing on GPS lanes all over the city,
// each a few metres behind a lane waypoint and facing along the lane, so the car takes that
// waypoint as the one it heads for.
#pragma once

#include <cstdint>
#include <vector>

#include "CityPlaces.h"
#include "LaneGraph.h"
#include "PrefabObjects.h"

namespace game::citygen {

class TrafficCars {
public:
    static constexpr int kCount = 48;
    // Body colours each car prefab offers ("<Model> <n>" picks colour n).
    static constexpr int kColours = 4;
    // Clear of where the trucks start, of the job stops and of the forecourts.
    static constexpr float kFromSpawns = 60.0f;
    static constexpr float kFromStops = 25.0f;
    static constexpr float kFromStations = 45.0f;
    static constexpr float kBehindWaypoint = 4.0f;

    // The models' looks and colours draw from their own stream of `seed`: the city's draws
    // stay as they were.
    static Json Make(const LaneGraph& lanes, const std::vector<CityPlace>& stops,
                     const std::vector<CityPlace>& spawns, const std::vector<CityPlace>& stations,
                     std::uint64_t seed);
};

}  // namespace game::citygen
