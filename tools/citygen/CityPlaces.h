// Candidate places for jobs: truck spawn points on lanes and stopping places beside the
// pavement, spread over the whole city; and where the gas stations are.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "LaneGraph.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"

namespace game::citygen {

struct CityPlace {
    std::string id;            // gas stations only: the station object's name
    int waypoint = 0;          // the lane waypoint the place stands on
    glm::vec3 position{0.0f};  // on the lane
    float heading = 0.0f;      // degrees, the direction of travel
    glm::vec3 kerb{0.0f};      // the pavement beside it (stops only)
    std::string street;        // the name of the road it is on
    std::string crossStreet;   // the street met at the junction ahead
};

class CityPlaces {
public:
    static constexpr int kStopCount = 30;
    static constexpr int kSpawnCount = 12;

    CityPlaces(const StreetPlan& plan, const LaneGraph& lanes);

    const std::vector<CityPlace>& Stops() const { return stops_; }
    const std::vector<CityPlace>& Spawns() const { return spawns_; }
    // Written after the stops and spawn points: the lane beside each station's pumps.
    void SetGasStations(std::vector<CityPlace> stations) { gasStations_ = std::move(stations); }
    Json ToJson() const;
    // The JSON with one place per line.
    std::string ToText() const;

    static std::string WaypointId(int index) { return "w" + std::to_string(index); }
    // Greedy farthest-point choice of `count` candidates, away from `taken` and each other.
    static std::vector<CityPlace> Spread(const std::vector<CityPlace>& candidates,
                                         const std::vector<CityPlace>& taken, int count);

private:
    std::vector<CityPlace> stops_;
    std::vector<CityPlace> spawns_;
    std::vector<CityPlace> gasStations_;
};

}  // namespace game::citygen
