// The city's GPS lanes as the job generator reads them from the city prefab: road distances
// between waypoints, and where to start so that the road ahead leads to a stop.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/navigation/RoadGraph.h"

namespace game::jobgen {

class RoadRoutes {
public:
    using Json = nlohmann::ordered_json;

    struct Approach {
        std::string waypoint;
        Json position;       // the waypoint's position as the city file writes it
        double heading = 0;  // degrees, the direction of travel: 0 faces +z, 90 faces +x
    };

    // The waypoints of the city prefab's RouteCalculator, in child order; none, with a reason
    // in error, when the prefab holds none or a waypoint is malformed.
    static std::optional<RoadRoutes> FromCity(const std::string& cityText, std::string& error);

    bool Has(const std::string& waypoint) const { return index_.count(waypoint) != 0; }
    // Metres along the route the GPS shows (through the fewest waypoints); none when the
    // road leads nowhere from `from` to `to`.
    std::optional<double> Metres(const std::string& from, const std::string& to) const;
    // The waypoint at least `metres` of road before `waypoint`, going back straight through
    // junctions where the road allows, and never inside a junction; sooner where the road
    // has no more behind it.
    Approach ApproachTo(const std::string& waypoint, double metres) const;

private:
    RoadRoutes() = default;
    std::optional<WaypointId> Id(const std::string& waypoint) const;

    RoadGraph graph_;
    std::vector<std::string> names_;
    std::vector<Json> positions_;
    std::map<std::string, WaypointId> index_;
};

}  // namespace game::jobgen
