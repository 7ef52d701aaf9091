// The gas stations: spread one per quadrant beside a lane, a refuel volume a truck stopped in
// the lane is inside, a marker the volume can show and hide, a forecourt nothing else stands
// on, and a job that drives past one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CityGenerator.h"
#include "CityObjects.h"
#include "CityRoads.h"
#include "game/navigation/RouteSearch.h"

namespace game::citygen {
namespace {

// Reads the gas stations back out of a generated city and checks them against its roads, blocks
// and list of places. SetUp generates once per test and parses the same output twice, as raw JSON
// for the stations and as CityRoads for waypoints and boxes. Read turns each station object into
// world-space volumes, which the tests compare through Overlaps and Inside. The last test also
// loads the committed jobs and plans their routes over the generated graph.
const CityJson* ChildNamed(const CityJson& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (const CityJson& child : object["children"]) {
        if (child.value("name", "") == name) return &child;
    }
    return nullptr;
}

// Gives the first component of that type, or null, also for an object that has no component list.
const CityJson* ComponentOf(const CityJson& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const CityJson& c : object["components"]) {
        if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

// By more than the centimetre the file rounds to.
bool Overlaps(const Footprint& a, const Footprint& b) {
    // Boxes must share more than this on both axes. With a ending at 10.00, a b starting at 9.99
    // only touches (10.01 is not below 10.00), while one starting at 9.90 overlaps. Height is
    // ignored.
    constexpr float kRounding = 0.02f;
    return a.min.x + kRounding < b.max.x && b.min.x + kRounding < a.max.x &&
           a.min.z + kRounding < b.max.z && b.min.z + kRounding < a.max.z;
}

// Unlike Overlaps this counts height too, and a shared face still counts as inside.
bool Inside(const Footprint& outer, const Footprint& inner) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.z >= outer.min.z &&
           inner.max.z <= outer.max.z && inner.min.y >= outer.min.y && inner.max.y <= outer.max.y;
}

// A station read back from the prefab: its trigger volume and forecourt in world terms.
struct Station {
    std::string name;
    GroundFrame frame;
    Footprint area;
    Footprint apron;
    std::vector<glm::vec3> pumps;
    std::string markerRef;
    // Points into the JSON the station was read from, so that document must outlive the station
    // and stay unchanged.
    const CityJson* marker = nullptr;
};

class CityStations : public testing::Test {
protected:
    void SetUp() override {
        const CityFiles files = CityGenerator::Generate(CityGenerator::kDefaultSeed);
        city = CityJson::parse(files.city);
        places = CityJson::parse(files.places);
        roads = std::make_unique<CityRoads>(files.city, files.blocks);
        const CityJson* group = CityGroup(city, "GasStations");
        ASSERT_NE(group, nullptr);
        // The stations keep pointers into city, which is why it is a member, parsed before this
        // and not altered afterwards.
        for (const CityJson& object : (*group)["children"]) stations.push_back(Read(object));
    }

    static Station Read(const CityJson& object) {
        Station s;
        s.name = object.value("name", "");
        s.frame = GroundFrame::Of(object);
        for (const CityJson& part : object["children"]) {
            const std::string name = part.value("name", "");
            const CityJson t = part.value("transform", CityJson::object());
            if (name == "Apron") {
                // The slab's scale serves as its full size, as for a unit cube.
                s.apron = s.frame.BoxToWorld(JsonVec(t["position"]), JsonVec(t["scale"]));
            } else if (name == "Pump") {
                s.pumps.push_back(s.frame.ToWorld(JsonVec(t["position"])));
            } else if (name == "RefuelArea") {
                const CityJson* box = ComponentOf(part, "BoxCollider");
                const CityJson* controller = ComponentOf(part, "RefuelController");
                // Only a trigger collider fills the area. Otherwise it stays a box of no size, in
                // which no truck fits, and the refuel test fails.
                if (box && box->value("fields", CityJson::object()).value("isTrigger", false)) {
                    const CityJson& f = (*box)["fields"];
                    // Centre and size go straight through the station's frame; a transform on the
                    // RefuelArea itself is not taken into account.
                    s.area = s.frame.BoxToWorld(JsonVec(f["center"]), JsonVec(f["size"]));
                }
                if (controller) {
                    s.markerRef = (*controller)["fields"]["meshRenderer"].value("ref", "");
                }
                if (!part.contains("children")) continue;
                for (const CityJson& child : part["children"]) {
                    // The marker is sought among the area's own children, by the reference read
                    // just above, so a reference to an object elsewhere leaves it null.
                    if (child.value("id", "") == s.markerRef) s.marker = &child;
                }
            }
        }
        return s;
    }

    CityJson city;
    CityJson places;
    std::unique_ptr<CityRoads> roads;
    std::vector<Station> stations;
};

TEST_F(CityStations, OnePerQuadrantListedWithTheLaneBesideIt) {
    ASSERT_GE(stations.size(), 4u);
    ASSERT_EQ(places["gasStations"].size(), stations.size());
    std::set<std::pair<bool, bool>> quadrants;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const CityJson& place = places["gasStations"][i];
        // Both lists must run in the same order, with names counted from one: index 0 is
        // GasStation1.
        EXPECT_EQ(stations[i].name, "GasStation" + std::to_string(i + 1));
        EXPECT_EQ(place["id"], stations[i].name);
        const WaypointId lane = roads->IdOf(place["waypoint"].get<std::string>());
        ASSERT_NE(lane, kNoWaypoint) << place.dump();
        const glm::vec3 at = roads->Nodes()[static_cast<std::size_t>(lane)].position;
        EXPECT_LT(glm::length(at - JsonVec(place["position"])), 0.01f) << place.dump();
        // The station is turned like its lane, so its local z runs along the traffic; the truck
        // box in the next test relies on that.
        EXPECT_FLOAT_EQ(place["heading"].get<float>(), stations[i].frame.yaw);
        // The signs of x and z name the quadrant: a lane at (-300, 200) gives {false, true}. Only
        // four such pairs exist, so a set of four means that none is left out.
        quadrants.insert({at.x > 0.0f, at.z > 0.0f});
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(CityStations, ATruckStoppedInTheLaneBesideThePumpsIsInTheRefuelArea) {
    for (const Station& s : stations) {
        // A long truck on the lane's centre line, its nose and tail well along the frontage.
        const Footprint truck = s.frame.BoxToWorld({0.0f, 1.8f, 0.0f}, {2.6f, 3.6f, 16.0f});
        // The truck is 2.6 wide, 3.6 high and 16 long. Centred 1.8 up, it reaches from the height
        // of the station's origin to 3.6 above it, and 8 each way along the lane.
        EXPECT_TRUE(Inside(s.area, truck)) << s.name;
        ASSERT_FALSE(s.pumps.empty()) << s.name;
        for (glm::vec3 pump : s.pumps) EXPECT_TRUE(s.area.Covers(pump)) << s.name;
        // Flattened to height 0 because Inside compares y as well, and the slab's own thickness
        // should not decide whether the forecourt fits.
        const Footprint ground{{s.apron.min.x, 0.0f, s.apron.min.z},
                               {s.apron.max.x, 0.0f, s.apron.max.z}};
        EXPECT_TRUE(Inside(s.area, ground))
            << s.name << ": the forecourt reaches past the refuel area";
    }
}

TEST_F(CityStations, TheRefuelControllerShowsAVisibleMarkerOverTheArea) {
    for (const Station& s : stations) {
        // Stops the test at the first station without a marker, since the lines below dereference
        // it.
        ASSERT_NE(s.marker, nullptr) << s.name << " marker '" << s.markerRef << "'";
        EXPECT_NE(ComponentOf(*s.marker, "MeshRenderer"), nullptr) << s.name;
        EXPECT_NE(ComponentOf(*s.marker, "MeshFilter"), nullptr) << s.name;
    }
}

TEST_F(CityStations, NothingElseStandsOnTheForecourt) {
    // A copy, so the pieces added below do not end up in the list that roads holds.
    std::vector<Footprint> others = roads->Buildings();
    for (const char* part : {"Tree Trunk", "Lamp Post", "Bin", "Hedge", "Fence Plinth"}) {
        for (const Footprint& f : roads->BlockParts(part)) others.push_back(f);
    }
    for (const char* group : {"Trees", "SpeedSigns"}) {
        const CityJson* g = CityGroup(city, group);
        ASSERT_NE(g, nullptr) << group;
        for (const CityJson& child : (*g)["children"]) {
            const glm::vec3 at = JsonVec(child["transform"]["position"]);
            // Only the position of these objects is used, as a box one unit wide about it: x = 12
            // becomes 11.5 to 12.5.
            others.push_back({at - 0.5f, at + 0.5f});
        }
    }
    for (const Station& s : stations) {
        for (const Footprint& other : others) {
            EXPECT_FALSE(Overlaps(s.apron, other))
                << s.name << " overlaps something at " << other.min.x << ", " << other.min.z;
        }
        // Kept out of the list above so that a failure names the kerb as the cause.
        for (const Footprint& pavement : roads->Pavements()) {
            EXPECT_FALSE(Overlaps(s.apron, pavement)) << s.name << ": no kerb cut";
        }
    }
}

// A file that cannot be opened gives empty text, which the caller's parse then rejects.
std::string ReadWorldFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(LONGHAUL_SOURCE_DIR) / "content/resources/World" / name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The committed jobs, driven the way the GPS plans them: spawn to pick-up to delivery.
TEST_F(CityStations, AJobRoutePassesAStation) {
    const CityJson jobs = CityJson::parse(ReadWorldFile("Jobs.json"), nullptr, false);
    ASSERT_FALSE(jobs.is_discarded());
    // Built from the same node list that IdOf indexes, so the ids in a planned route can be
    // compared directly with those in beside.
    const RoadGraph graph(roads->Nodes());
    const NearestWaypointIndex nearest(graph.Positions());
    RouteSearch search;
    std::set<WaypointId> beside;
    for (const CityJson& place : places["gasStations"]) {
        beside.insert(roads->IdOf(place["waypoint"].get<std::string>()));
    }
    std::vector<std::string> passing;
    for (const CityJson& job : jobs["children"]) {
        std::vector<glm::vec3> legs;
        // The order matters: the points are driven in the order they are listed here.
        for (const char* part : {"SpawnPoint", "PickUp", "Delivery"}) {
            if (const CityJson* p = ChildNamed(job, part)) {
                legs.push_back(JsonVec((*p)["transform"]["position"]));
            }
        }
        // A job lacking one of the three points is passed over, not failed.
        if (legs.size() != 3) continue;
        // Three points make two legs, 0 to 1 and 1 to 2; the bound leg + 1 keeps the look-ahead
        // within the list.
        for (std::size_t leg = 0; leg + 1 < legs.size(); ++leg) {
            const auto route =
                search.PlanRoute(graph, nearest, legs[leg], nearest.Nearest(legs[leg + 1]));
            // A job whose two legs both pass a station is listed twice, which does no harm as only
            // emptiness is tested.
            if (std::any_of(route.begin(), route.end(),
                            [&](WaypointId w) { return beside.contains(w); })) {
                passing.push_back(job.value("name", ""));
            }
        }
    }
    EXPECT_FALSE(passing.empty()) << "no job drives past a gas station";
}

}  // namespace
}  // namespace game::citygen
