// Picks places mid-lane, each as far as it can be from those already picked.
#include "CityPlaces.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

namespace game::citygen {
namespace {

// Another road's name at the junction: where the lane's own street meets no other (it
// only bends), its own.
std::string CrossingAt(const StreetPlan& plan, int junction, const std::string& street) {
    for (const Road& road : plan.Roads()) {
        if ((road.from == junction || road.to == junction) && road.name != street) {
            return road.name;
        }
    }
    return street;
}

enum class PlaceKind { Stop, Spawn, GasStation };

Json PlaceJson(const CityPlace& place, PlaceKind kind) {
    Json j;
    if (kind == PlaceKind::GasStation) j["id"] = place.id;
    j["waypoint"] = CityPlaces::WaypointId(place.waypoint);
    j["position"] = kCityNumbers.Of(place.position);
    j["heading"] = kCityNumbers.Of(place.heading);
    if (kind == PlaceKind::Stop) j["kerb"] = kCityNumbers.Of(place.kerb);
    if (kind != PlaceKind::Spawn) j["street"] = place.street;
    if (kind == PlaceKind::Stop) j["crossStreet"] = place.crossStreet;
    return j;
}

}  // namespace

// Greedy farthest-point choice: every pick maximises its distance to all earlier picks
// (and to `taken`), which spreads places evenly without a random source.
std::vector<CityPlace> CityPlaces::Spread(const std::vector<CityPlace>& candidates,
                                          const std::vector<CityPlace>& taken, int count) {
    std::vector<float> gap(candidates.size(), std::numeric_limits<float>::max());
    const auto keepAway = [&](const CityPlace& from) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            gap[i] = std::min(gap[i], glm::length(candidates[i].position - from.position));
        }
    };
    for (const CityPlace& t : taken) keepAway(t);
    std::vector<CityPlace> picked;
    // With nothing taken yet every gap ties, and the first pick is the candidate nearest
    // the centre.
    if (taken.empty() && !candidates.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < candidates.size(); ++i) {
            if (glm::length(candidates[i].position) < glm::length(candidates[best].position)) {
                best = i;
            }
        }
        picked.push_back(candidates[best]);
        keepAway(candidates[best]);
    }
    while (static_cast<int>(picked.size()) < count) {
        const auto far = std::max_element(gap.begin(), gap.end());
        if (far == gap.end() || *far <= 0.0f) break;
        const CityPlace& next = candidates[static_cast<std::size_t>(far - gap.begin())];
        picked.push_back(next);
        keepAway(next);
    }
    return picked;
}

CityPlaces::CityPlaces(const StreetPlan& plan, const LaneGraph& lanes) {
    std::vector<CityPlace> kerbside;
    std::vector<CityPlace> anywhere;
    for (const Lane& lane : lanes.Lanes()) {
        const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
        CityPlace place;
        place.waypoint = (lane.first + lane.last) / 2;
        place.position = lanes.Waypoints()[static_cast<std::size_t>(place.waypoint)].position;
        place.heading = LaneGraph::HeadingOf(lane.direction);
        // Half the lane and a step onto the pavement.
        const glm::vec2 side = LaneGraph::RightOf(lane.direction) * (road.width * 0.25f + 2.5f);
        place.kerb = place.position + glm::vec3(side.x, 0.15f, side.y);
        place.street = road.name;
        place.crossStreet = CrossingAt(plan, lane.to, road.name);
        anywhere.push_back(place);
        // The ring's outer side has no pavement.
        if (road.kind == RoadKind::Street) kerbside.push_back(place);
    }
    stops_ = Spread(kerbside, {}, kStopCount);
    spawns_ = Spread(anywhere, stops_, kSpawnCount);
}

Json CityPlaces::ToJson() const {
    Json j;
    j["stops"] = Json::array();
    for (const CityPlace& p : stops_) j["stops"].push_back(PlaceJson(p, PlaceKind::Stop));
    j["spawnPoints"] = Json::array();
    for (const CityPlace& p : spawns_) j["spawnPoints"].push_back(PlaceJson(p, PlaceKind::Spawn));
    j["gasStations"] = Json::array();
    for (const CityPlace& p : gasStations_) {
        j["gasStations"].push_back(PlaceJson(p, PlaceKind::GasStation));
    }
    return j;
}

std::string CityPlaces::ToText() const {
    std::string out = "{";
    const Json all = ToJson();
    for (const auto& [key, list] : all.items()) {
        out += out.size() > 1 ? ",\n" : "\n";
        out += "  " + Json(key).dump() + ": [\n";
        for (std::size_t i = 0; i < list.size(); ++i) {
            out += "    " + list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
        }
        out += "  ]";
    }
    return out + "\n}\n";
}

}  // namespace game::citygen
