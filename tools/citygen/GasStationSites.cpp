// Picks, on each side of the grid, the band-side lane that leads to the first street going
// out to the ring, so the four stations sit one per quadrant, each a quarter turn from the
// last, on streets the traffic from the ring comes along.
#include "GasStationSites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "CityScenery.h"

namespace game::citygen {
namespace {

bool OnRing(const StreetPlan& plan, glm::vec2 p) {
    return std::max(std::abs(p.x), std::abs(p.y)) >= plan.RingCentre();
}

// A street through the outer band to the ring leaves this junction.
bool LeadsToRing(const StreetPlan& plan, int junction) {
    for (const Road& road : plan.Roads()) {
        if (road.kind != RoadKind::Street) continue;
        if (road.from == junction && OnRing(plan, plan.End(road))) return true;
        if (road.to == junction && OnRing(plan, plan.Start(road))) return true;
    }
    return false;
}

bool HoldsStop(const Lane& lane, const std::vector<CityPlace>& stops) {
    return std::any_of(stops.begin(), stops.end(), [&](const CityPlace& stop) {
        return stop.waypoint >= lane.first && stop.waypoint <= lane.last;
    });
}

}  // namespace

glm::vec2 GasStationSite::ToWorld(glm::vec2 local) const {
    return glm::vec2(position.x, position.z) + LaneGraph::RightOf(direction) * local.x +
           direction * local.y;
}

GroundRect GasStationSite::Forecourt() const {
    const float back = kerb + CityScenery::kPavementWidth + kDepth;
    const glm::vec2 a = ToWorld({kerb, -kHalfFrontage});
    const glm::vec2 b = ToWorld({back, kHalfFrontage});
    return {glm::min(a, b), glm::max(a, b)};
}

std::vector<GasStationSite> GasStationSites::Choose(const StreetPlan& plan, const LaneGraph& lanes,
                                                    const std::vector<CityPlace>& stops) {
    // The band lies outwards of each side: +z, +x, -z, -x.
    const std::array<glm::vec2, 4> outwards = {glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(0, -1),
                                               glm::vec2(-1, 0)};
    std::vector<GasStationSite> sites;
    for (glm::vec2 out : outwards) {
        std::optional<Lane> best;
        for (const Lane& lane : lanes.Lanes()) {
            const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
            const glm::vec2 from = plan.Junctions()[static_cast<std::size_t>(lane.from)].position;
            const glm::vec2 to = plan.Junctions()[static_cast<std::size_t>(lane.to)].position;
            const bool onEdge =
                glm::dot(from, out) == plan.GridEdge() && glm::dot(to, out) == plan.GridEdge();
            if (road.kind != RoadKind::Street || !onEdge) continue;
            if (glm::dot(LaneGraph::RightOf(lane.direction), out) < 0.5f) continue;
            if (!LeadsToRing(plan, lane.to) || HoldsStop(lane, stops)) continue;
            // The first such lane along the street's direction of travel.
            if (!best || glm::dot(to, lane.direction) <
                             glm::dot(plan.Junctions()[static_cast<std::size_t>(best->to)].position,
                                      best->direction)) {
                best = lane;
            }
        }
        if (!best) continue;
        const Road& road = plan.Roads()[static_cast<std::size_t>(best->road)];
        GasStationSite site;
        site.name = "GasStation" + std::to_string(sites.size() + 1);
        site.waypoint = (best->first + best->last) / 2;
        site.position = lanes.Waypoints()[static_cast<std::size_t>(site.waypoint)].position;
        site.direction = best->direction;
        site.heading = LaneGraph::HeadingOf(best->direction);
        site.street = road.name;
        site.kerb = road.width * 0.25f;
        sites.push_back(site);
    }
    return sites;
}

}  // namespace game::citygen
