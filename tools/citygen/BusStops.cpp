// Finds each shelter's lane waypoint: the nearest on a lane with that kerb on its right.
#include "BusStops.h"

#include <limits>

#include <glm/geometric.hpp>

namespace game::citygen {

std::vector<BusStopSite> BusStops::Choose(const StreetPlan& plan, const LaneGraph& lanes,
                                          const std::vector<ShelterSpot>& shelters) {
    std::vector<BusStopSite> stops;
    for (const ShelterSpot& shelter : shelters) {
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        const Lane* bestLane = nullptr;
        for (const Lane& lane : lanes.Lanes()) {
            // The kerb on the lane's right is the one the shelter stands on.
            if (glm::dot(LaneGraph::RightOf(lane.direction), shelter.road) >= -0.5f) continue;
            // Not the ends, which lie in the junctions.
            for (int w = lane.first + 1; w < lane.last; ++w) {
                const glm::vec3 p = lanes.Waypoints()[static_cast<std::size_t>(w)].position;
                const float d = glm::length(glm::vec2(p.x, p.z) - shelter.at);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = w;
                    bestLane = &lane;
                }
            }
        }
        if (best < 0 || bestDistance > kReach) continue;
        BusStopSite site;
        site.id = "bus-stop-" + std::to_string(stops.size());
        site.at = shelter.at;
        site.road = shelter.road;
        site.waypoint = best;
        site.street = plan.Roads()[static_cast<std::size_t>(bestLane->road)].name;
        stops.push_back(std::move(site));
    }
    return stops;
}

Json BusStops::Make(const std::vector<BusStopSite>& stops) {
    Json group = prefab::PrefabObject::Group("BusStops");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const BusStopSite& s = stops[i];
        Json stop = prefab::PrefabObject::WithId(
            s.id, prefab::PrefabObject::Named("Bus Stop " + std::to_string(i + 1)));
        // Its shelter is scenery of the block; the stop faces the street.
        stop["transform"] =
            prefab::PrefabObject::Transform(kCityNumbers, glm::vec3(s.at.x, 0.0f, s.at.y),
                                            glm::vec3(0.0f, LaneGraph::HeadingOf(s.road), 0.0f));
        stop["components"] = Json::array(
            {{{"type", "BusStop"}, {"fields", {{"busStopName", s.street}, {"stopHere", true}}}}});
        group["children"].push_back(std::move(stop));
    }
    return group;
}

std::map<int, std::string> BusStops::ByWaypoint(const std::vector<BusStopSite>& stops) {
    std::map<int, std::string> out;
    for (const BusStopSite& s : stops) out.emplace(s.waypoint, s.id);
    return out;
}

}  // namespace game::citygen
