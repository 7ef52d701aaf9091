// Draws the street plan, then lays scenery and lanes over it.
#include "CityGenerator.h"

#include <map>
#include <set>

#include "BusStops.h"
#include "CityPlaces.h"
#include "CityRandom.h"
#include "CityScenery.h"
#include "Dealership.h"
#include "GasStationObjects.h"
#include "GasStationSites.h"
#include "LaneGraph.h"
#include "NpcPaths.h"
#include "PrefabText.h"
#include "SignalJunctions.h"
#include "SpeedZones.h"
#include "StreetPlan.h"
#include "TrafficCars.h"
#include "TrafficLights.h"

namespace game::citygen {
namespace {

// Links and waypoint nodes both take their id from CityPlaces::WaypointId, as do the places'
// `waypoint` entries, so a reference finds its node only while all of them use that one function.
Json LinkTo(int waypoint) { return {{"ref", CityPlaces::WaypointId(waypoint)}}; }

// Shared by the marker object and the calculator's destinationMapIcon reference, which must stay
// equal.
constexpr const char* kMarkerId = "destination-marker";

// Hidden until the first route puts it at its destination. Beside the calculator, whose
// children are all waypoints.
Json DestinationMarkerObject() {
    return {{"prefab", "Hud/DestinationMarker"}, {"id", kMarkerId}, {"active", false}};
}

// Writes one child per lane waypoint, in index order, so child i, its id and its name all stand
// for waypoint i. `busStops` is keyed by that same index and holds the ids that BusStops::Make
// gave its objects.
Json RouteCalculatorObject(const LaneGraph& lanes, const std::map<int, std::string>& busStops) {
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
        // A negative index means there is no such neighbour; its field is then left out rather
        // than written as an empty reference.
        if (w.next >= 0) fields["next"] = LinkTo(w.next);
        if (w.left >= 0) fields["left"] = LinkTo(w.left);
        if (w.right >= 0) fields["right"] = LinkTo(w.right);
        // At most one stop per waypoint: where two shelters chose the same one,
        // BusStops::ByWaypoint kept the first.
        if (const auto stop = busStops.find(static_cast<int>(i)); stop != busStops.end()) {
            fields["busStop"] = {{"ref", stop->second}};
        }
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

// Where a block's scenery streams in: a trigger over the block and the reach round it.
Json BlockArea(const BlockFile& block) {
    const glm::vec2 centre = block.area.Centre();
    // The reach is added on both sides of the block, hence twice: a block 80 m wide gets a trigger
    // 80 + 2 * 250 = 580 m wide.
    const glm::vec2 size = block.area.Size() + 2.0f * CityGenerator::kStreamingReach;
    // With a height of 40 the box is centred at 40 * 0.5 - 5 = 15, so it spans y -5 to 35 and
    // still holds a truck slightly below ground level.
    const float h = CityGenerator::kStreamingHeight;
    Json area = prefab::PrefabObject::Named(block.name + " Area");
    area["transform"] =
        prefab::PrefabObject::Transform(kCityNumbers, glm::vec3(centre.x, 0.0f, centre.y));
    // The template name has to match the path under which the block's own file is written, as both
    // are built from block.name.
    area["components"] =
        Json::array({{{"type", "BoxCollider"},
                      {"fields",
                       {{"isTrigger", true},
                        {"center", kCityNumbers.Of(glm::vec3(0.0f, h * 0.5f - 5.0f, 0.0f))},
                        {"size", kCityNumbers.Of(glm::vec3(size.x, h, size.y))}}}},
                     {{"type", "CityCreatorController"},
                      {"fields", {{"templateName", "World/Blocks/" + block.name}}}}});
    return area;
}

// The city's counterpart of the list CityBlock::Finish puts on a block. Each id must belong to an
// object in the city prefab itself; an empty list still yields the component.
Json NightLights(const std::vector<std::string>& ids) {
    Json refs = Json::array();
    for (const std::string& id : ids) refs.push_back({{"ref", id}});
    return {{"type", "NightLightsController"}, {"fields", {{"listOfLigths", refs}}}};
}

// `kerb` and `crossStreet` keep their defaults, since PlaceJson writes neither for a gas station.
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

// The order matters: the street plan draws from `random` before the scenery is handed it, so one
// more draw in the plan changes the numbers the scenery gets for the same seed.
CityFiles CityGenerator::Generate(std::uint64_t seed) {
    CityRandom random(seed);
    const StreetPlan plan = StreetPlan::Generate(random);
    const LaneGraph lanes(plan);
    // Comes before the stations and the dealership because both are chosen with the job stops at
    // hand.
    CityPlaces places(plan, lanes);
    const std::vector<GasStationSite> stations =
        GasStationSites::Choose(plan, lanes, places.Stops());
    // Gathers the ground of the stations and the dealership, which must be complete before the
    // scenery is built, as the list is moved into it.
    std::vector<GroundRect> forecourts;
    std::vector<CityPlace> stationPlaces;
    Json stationGroup = prefab::PrefabObject::Group("GasStations");
    for (const GasStationSite& site : stations) {
        forecourts.push_back(site.Forecourt());
        // Kept beyond this loop: the places text lists these stations, and TrafficCars::Make
        // receives them too.
        stationPlaces.push_back(StationPlace(site));
        stationGroup["children"].push_back(GasStationObjects::Make(site));
    }
    places.SetGasStations(stationPlaces);
    const DealershipSite dealer = DealershipSite::Choose(plan, places.Stops());
    forecourts.push_back(dealer.forecourt);
    std::vector<glm::vec2> stopKerbs;
    // Ground positions are 2D here: the vector's y holds the city's z.
    for (const CityPlace& stop : places.Stops()) stopKerbs.push_back({stop.kerb.x, stop.kerb.z});
    // `forecourts` and `stopKerbs` are moved from and must not be read below this line.
    CityScenery scenery(plan, random, seed, std::move(forecourts), std::move(stopKerbs));
    SpeedZones zones(plan, lanes);

    Json city = prefab::PrefabObject::Group("City");
    std::vector<std::string> nightIds;
    // Made ahead of its place among the children because it fills `nightIds`, which the city's
    // night light component reads next.
    Json dealership = Dealership::Make(dealer, nightIds);
    // The trees beyond the ring are this ground's vegetation.
    city["components"] = Json::array({CityBlock::VegetationGround(), NightLights(nightIds)});
    for (Json& group : scenery.TakeGroups()) city["children"].push_back(std::move(group));
    // The city prefab gets only a trigger area per block; the scenery text stays in `blocks` and
    // goes out as separate files.
    std::vector<BlockFile> blocks = scenery.TakeBlocks();
    Json areas = prefab::PrefabObject::Group("Blocks");
    for (const BlockFile& block : blocks) areas["children"].push_back(BlockArea(block));
    city["children"].push_back(std::move(areas));
    city["children"].push_back(std::move(dealership));
    city["children"].push_back(std::move(stationGroup));
    city["children"].push_back(zones.TakeZones());
    city["children"].push_back(zones.TakeSigns());
    // Traffic: lights, bus stops, the path vehicles' loops and the road-graph cars.
    const std::vector<SignalJunction> signals = SignalJunctions::Choose(plan, lanes);
    // The shelters are read after the groups and blocks were taken, so those calls have to leave
    // the shelter list in place.
    const std::vector<BusStopSite> busStops = BusStops::Choose(plan, lanes, scenery.Shelters());
    const std::map<int, std::string> stopWaypoints = BusStops::ByWaypoint(busStops);
    std::set<int> stopLanes;
    for (const auto& [waypoint, id] : stopWaypoints) stopLanes.insert(waypoint);
    city["children"].push_back(TrafficLights::Make(plan, lanes, signals));
    city["children"].push_back(BusStops::Make(busStops));
    city["children"].push_back(NpcPaths::Controller());
    city["children"].push_back(NpcPaths::Make(plan, lanes, signals, stopLanes));
    // Given the seed rather than `random`, so the cars do not depend on how many numbers were
    // drawn before.
    city["children"].push_back(
        TrafficCars::Make(lanes, places.Stops(), places.Spawns(), stationPlaces, seed));
    city["children"].push_back(DestinationMarkerObject());
    city["children"].push_back(RouteCalculatorObject(lanes, stopWaypoints));

    CityFiles files;
    // Formatted only once every child is attached; anything added to `city` later would miss the
    // file.
    files.city = prefab::PrefabText::Format(city);
    files.places = places.ToText();
    files.blocks = std::move(blocks);
    // The meshes take nothing from the seed and are the same for every city.
    files.meshes = CityMeshes::Files();
    return files;
}

}  // namespace game::citygen
