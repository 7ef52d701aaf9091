// Spreads the cars over the lanes and picks each one's model and colour.
#include "TrafficCars.h"

#include <glm/geometric.hpp>

#include "CityRandom.h"

namespace game::citygen {
namespace {

// Saloons and hatchbacks most, a bus now and then.
constexpr struct {
    const char* model;
    // Relative share, not a percentage: the weights add up to 13, so a bus comes up about once in
    // 13 cars.
    int weight;
} kMix[] = {{"Saloon", 4}, {"Hatchback", 4}, {"Van", 2}, {"Pickup", 2}, {"Bus", 1}};

// Walks the table, taking off each weight until the pick falls inside one: 9 becomes 5, then 1,
// which is below the van's 2.
const char* DrawModel(CityRandom& random) {
    int total = 0;
    for (const auto& m : kMix) total += m.weight;
    int pick = random.Below(total);
    for (const auto& m : kMix) {
        if (pick < m.weight) return m.model;
        pick -= m.weight;
    }
    // Not reached while the pick is below the total; it gives the function a value on every path.
    return kMix[0].model;
}

bool Near(const std::vector<CityPlace>& places, glm::vec3 p, float distance) {
    for (const CityPlace& place : places) {
        if (glm::length(place.position - p) < distance) return true;
    }
    return false;
}

}  // namespace

Json TrafficCars::Make(const LaneGraph& lanes, const std::vector<CityPlace>& stops,
                       const std::vector<CityPlace>& spawns, const std::vector<CityPlace>& stations,
                       std::uint64_t seed) {
    std::vector<CityPlace> candidates;
    for (const Lane& lane : lanes.Lanes()) {
        // Off the junctions: behind the second waypoint at the earliest.
        for (int w = lane.first + 2; w < lane.last; ++w) {
            CityPlace place;
            place.waypoint = w;
            const glm::vec3 ahead = lanes.Waypoints()[static_cast<std::size_t>(w)].position;
            place.position =
                ahead - glm::vec3(lane.direction.x, 0.0f, lane.direction.y) * kBehindWaypoint;
            place.heading = LaneGraph::HeadingOf(lane.direction);
            if (Near(spawns, place.position, kFromSpawns) ||
                Near(stops, place.position, kFromStops) ||
                Near(stations, place.position, kFromStations)) {
                continue;
            }
            candidates.push_back(place);
        }
    }
    // Spawns and stops also go to Spread as places already taken, while stations only filter the
    // candidates above.
    std::vector<CityPlace> taken = spawns;
    taken.insert(taken.end(), stops.begin(), stops.end());
    CityRandom looks(seed ^ 0x636172735f6c6f6full);
    Json group = prefab::PrefabObject::Group("TrafficCars");
    for (const CityPlace& place : CityPlaces::Spread(candidates, taken, kCount)) {
        // Model first, then colour, for each car in turn; changing the order or adding a draw
        // gives the same seed different cars.
        const std::string model = DrawModel(looks);
        const int colour = looks.Below(kColours);
        Json car;
        car["prefab"] = "Vehicles/Cars/" + model;
        car["name"] = model + " " + std::to_string(colour);
        car["transform"] = prefab::PrefabObject::Transform(
            kCityNumbers, place.position + glm::vec3(0.0f, 0.05f, 0.0f),
            glm::vec3(0.0f, place.heading, 0.0f));
        group["children"].push_back(std::move(car));
    }
    return group;
}

}  // namespace game::citygen
