// Draws the street plan, then lays scenery and lanes over it.
#include "CityGenerator.h"

#include "CityPlaces.h"
#include "CityRandom.h"
#include "CityScenery.h"
#include "GasStationObjects.h"
#include "GasStationSites.h"
#include "LaneGraph.h"
#include "PrefabText.h"
#include "SpeedZones.h"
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

CityPlace StationPlace(const GasStationSite& site) {
    CityPlace place;
    place.id = site.name;
    place.waypoint = site.waypoint;
    place.position = site.position;
    place.heading = site.heading;
    place.street = site.street;
    return place;
}

}  // namespace

CityFiles CityGenerator::Generate(std::uint64_t seed) {
    CityRandom random(seed);
    const StreetPlan plan = StreetPlan::Generate(random);
    const LaneGraph lanes(plan);
    CityPlaces places(plan, lanes);
    const std::vector<GasStationSite> stations =
        GasStationSites::Choose(plan, lanes, places.Stops());
    std::vector<GroundRect> forecourts;
    std::vector<CityPlace> stationPlaces;
    Json stationGroup = prefab::PrefabObject::Group("GasStations");
    for (const GasStationSite& site : stations) {
        forecourts.push_back(site.Forecourt());
        stationPlaces.push_back(StationPlace(site));
        stationGroup["children"].push_back(GasStationObjects::Make(site));
    }
    places.SetGasStations(std::move(stationPlaces));
    CityScenery scenery(plan, random, std::move(forecourts));
    SpeedZones zones(plan, lanes);

    Json city = prefab::PrefabObject::Group("City");
    for (Json& group : scenery.TakeGroups()) city["children"].push_back(std::move(group));
    city["children"].push_back(std::move(stationGroup));
    city["children"].push_back(zones.TakeZones());
    city["children"].push_back(zones.TakeSigns());
    city["children"].push_back(DestinationMarkerObject());
    city["children"].push_back(RouteCalculatorObject(lanes));

    CityFiles files;
    files.city = prefab::PrefabText::Format(city);
    files.places = places.ToText();
    return files;
}

}  // namespace game::citygen
