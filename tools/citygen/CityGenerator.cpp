// Draws the street plan, then lays scenery and lanes over it.
#include "CityGenerator.h"

#include "CityPlaces.h"
#include "CityRandom.h"
#include "CityScenery.h"
#include "LaneGraph.h"
#include "PrefabText.h"
#include "StreetPlan.h"

namespace game::citygen {
namespace {

Json LinkTo(int waypoint) { return {{"ref", CityPlaces::WaypointId(waypoint)}}; }

constexpr const char* kMarkerId = "destination-marker";

// Hidden until the first route puts it at its destination. Beside the calculator, whose
// children are all waypoints.
Json DestinationMarkerObject() {
    return {{"prefab", "Hud/DestinationMarker"}, {"id", kMarkerId}, {"active", false}};
}

Json RouteCalculatorObject(const LaneGraph& lanes) {
    Json calculator = prefab::PrefabObject::Group("RouteCalculator");
    calculator["components"] = Json::array(
        {{{"type", "RouteCalculator"},
          {"fields",
           {{"material", "CityRouteLine"}, {"destinationMapIcon", {{"ref", kMarkerId}}}}}}});
    Json& children = calculator["children"];
    const auto& waypoints = lanes.Waypoints();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const LaneWaypoint& w = waypoints[i];
        Json fields = Json::object();
        if (w.next >= 0) fields["next"] = LinkTo(w.next);
        if (w.left >= 0) fields["left"] = LinkTo(w.left);
        if (w.right >= 0) fields["right"] = LinkTo(w.right);
        const std::string id = CityPlaces::WaypointId(static_cast<int>(i));
        Json node;
        node["id"] = id;
        node["name"] = "Waypoint " + std::to_string(i);
        node["transform"] = {{"position", kCityNumbers.Of(w.position)}};
        node["components"] = Json::array({{{"type", "Waypoint"}, {"fields", fields}}});
        children.push_back(std::move(node));
    }
    return calculator;
}

}  // namespace

CityFiles CityGenerator::Generate(std::uint64_t seed) {
    CityRandom random(seed);
    const StreetPlan plan = StreetPlan::Generate(random);
    const LaneGraph lanes(plan);
    CityScenery scenery(plan, random);

    Json city = prefab::PrefabObject::Group("City");
    for (Json& group : scenery.TakeGroups()) city["children"].push_back(std::move(group));
    city["children"].push_back(DestinationMarkerObject());
    city["children"].push_back(RouteCalculatorObject(lanes));

    CityFiles files;
    files.city = prefab::PrefabText::Format(city);
    files.places = CityPlaces(plan, lanes).ToText();
    return files;
}

}  // namespace game::citygen
