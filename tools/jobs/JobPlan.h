// Chooses the default world's jobs from the city's job places: where each starts, loads and
// unloads, the truck it is made for and what it pays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoadRoutes.h"

namespace game::jobgen {

using Json = nlohmann::ordered_json;

// A place of CityPlaces.json; position and kerb keep the file's numbers exactly.
struct JobPlace {
    std::string waypoint;
    Json position;
    double x = 0;
    double z = 0;
    double heading = 0;  // degrees, the direction of travel
    Json kerb;           // null for spawn points
    // Stops only: the street the stop is on and the one met at the junction ahead.
    std::string street;
    std::string crossStreet;
};

struct Job {
    std::string id;  // JOB_<MODEL>_<n>, also its text key
    int truck = 0;   // the VehicleType value, an index into TruckModelTable::kRows
    JobPlace spawn;
    JobPlace pickUp;
    JobPlace delivery;
    double metres = 0;  // spawn to pick-up to delivery, by road
    int reward = 0;
    std::string trailer;  // the prefab under Trailers/ the truck hauls; empty = none
};

class JobPlan {
public:
    static constexpr int kJobCount = 10;
    // Road the truck drives from where it starts to its pick-up.
    static constexpr double kApproachMetres = 300;

    // Empty, with a reason in error, when the places are unreadable, too few or off the roads.
    static std::vector<Job> Choose(const std::string& placesText, const RoadRoutes& roads,
                                   std::string& error);

    // A trailer job pays this much more: the trailer about doubles the load for one drive, with
    // one truck's fuel and time but slower, wider corners.
    static constexpr double kTrailerPayFactor = 1.4;

    // Pay grows with the distance driven, in steps of 50.
    static int Reward(double metres, bool withTrailer = false);

private:
    static std::optional<JobPlace> ReadPlace(const Json& place, bool isStop, std::string& error);
};

}  // namespace game::jobgen
