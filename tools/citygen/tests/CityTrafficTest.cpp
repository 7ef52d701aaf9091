// The city's traffic as the generator lays it out: light phases that never let crossing roads
// go together, volumes and barriers on their lanes, cars clear of the trucks' starts and the
// jobs, path loops that close on the lanes, and bus stops their waypoints name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CityGenerator.h"
#include "CityObjects.h"

namespace game::citygen {
namespace {

// Checks the traffic layout by generating the default city once, parsing it into two shared
// documents and recomputing from them what the game's traffic would meet. Each test picks a group
// of objects by name and walks its children. Waypoints() turns the route calculator's children
// into a map by id, and the tests on volumes, cars, paths and bus stops measure positions against
// it. The light test instead replays the cycles over time. The shared documents live until the
// suite ends, so pointers and references into them stay valid within a test.
struct Waypoint {
    glm::vec3 position;
    std::string busStop;
};

class CityTraffic : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const CityFiles files = CityGenerator::Generate(CityGenerator::kDefaultSeed);
        city_ = new CityJson(CityJson::parse(files.city));
        places_ = new CityJson(CityJson::parse(files.places));
        // Stands in when a group is absent: it has a "children" array, so a loop over the result
        // of Group() runs zero times after the recorded failure instead of dereferencing null.
        empty_ = new CityJson({{"children", CityJson::array()}});
    }
    static void TearDownTestSuite() {
        delete city_;
        delete places_;
        delete empty_;
    }
    const CityJson& Group(const std::string& name) {
        const CityJson* group = CityGroup(*city_, name);
        EXPECT_NE(group, nullptr) << name;
        return group ? *group : *empty_;
    }
    std::map<std::string, Waypoint> Waypoints() {
        std::map<std::string, Waypoint> out;
        for (const CityJson& w : Group("RouteCalculator")["children"]) {
            const CityJson& fields = w["components"][0]["fields"];
            // A waypoint without a busStop field gets an empty string, which the tests read as "no
            // stop here".
            out[w["id"]] = {JsonVec(w["transform"]["position"]),
                            fields.contains("busStop") ? fields["busStop"]["ref"] : ""};
        }
        return out;
    }
    // Gives the first component of that type, or null both when none matches and when the object
    // has no components at all. The pointer leads into `object`, which must outlive it.
    static const CityJson* Component(const CityJson& object, const std::string& type) {
        if (!object.contains("components")) return nullptr;
        for (const CityJson& c : object["components"]) {
            if (c["type"] == type) return &c;
        }
        return nullptr;
    }
    static CityJson* city_;
    static CityJson* places_;
    static CityJson* empty_;
};
CityJson* CityTraffic::city_ = nullptr;
CityJson* CityTraffic::places_ = nullptr;
CityJson* CityTraffic::empty_ = nullptr;

// A single light goes (green or yellow) for the second half of its cycle, which starts after
// its delay; before that it shows red.
bool SingleGoes(float t, float redTime, float delay) {
    if (t < delay) return false;
    // With redTime 16 and delay 16, t = 64 gives 48 mod 32 = 16, so the light goes; t = 80 gives
    // 64 mod 32 = 0, so it is red.
    return std::fmod(t - delay, 2.0f * redTime) >= redTime;
}

// Yaws of 0 and 180 give a sine near 0 and pass; 90 and 270 give 1 or -1 and fail. The tolerance
// of 0.1 allows a little under 6 degrees.
bool AlongZ(float yaw) { return std::abs(std::sin(yaw * 3.14159265f / 180.0f)) < 0.1f; }

TEST_F(CityTraffic, CrossingRoadsNeverGoTogetherAndGroupsLeadTheirVolumes) {
    int groups = 0, singles = 0;
    for (const CityJson& junction : Group("TrafficLights")["children"]) {
        const bool group = Component(junction, "TrafficLightGroupController") != nullptr;
        (group ? groups : singles)++;
        std::vector<std::pair<bool, CityJson>> volumes;
        for (const CityJson& child : junction["children"]) {
            const CityJson* light = Component(child, "TraficLightController");
            // Children without a light controller are no volumes and must not enter the count of
            // four below.
            if (!light) continue;
            volumes.push_back({AlongZ(GroundFrame::Of(child).yaw), (*light)["fields"]});
            EXPECT_EQ(child["layer"], "Trigger");
            EXPECT_EQ((*light)["fields"]["listOfLights"].size(), group ? 0u : 3u)
                << junction["name"];
        }
        EXPECT_EQ(volumes.size(), 4u) << junction["name"];
        // After the first cycles, which start all red.
        for (float t = 64.0f; t < 256.0f; t += 0.25f) {
            bool avenueGoes = false, streetGoes = false;
            for (const auto& [avenue, f] : volumes) {
                const bool goes = SingleGoes(t, f["traficLightTime"], f["startDelay"]);
                (avenue ? avenueGoes : streetGoes) |= goes;
                // The group's side 1 (the avenue) goes for the first 16 s of each 32.
                if (group) {
                    const bool sideOneGoes = std::fmod(t, 32.0f) < 16.0f;
                    // At t = 70, 70 mod 32 = 6, so avenue volumes must go and street volumes must
                    // not; at t = 85 the remainder is 21 and the roles swap.
                    EXPECT_EQ(goes, avenue == sideOneGoes) << junction["name"] << " at " << t;
                }
            }
            // An assertion, so the first clash ends the test rather than repeating for every later
            // sample.
            ASSERT_FALSE(avenueGoes && streetGoes) << junction["name"] << " at " << t;
        }
    }
    // Without these minimums the test would pass on a city whose junction list is empty.
    EXPECT_GE(groups, 4);
    EXPECT_GE(singles, 8);
}

// The volume ends at its stop line and reaches back over its own lane, not into the junction;
// a group's barriers stand on the lanes too, on the barrier layer.
TEST_F(CityTraffic, VolumesAndBarriersStandOnTheirApproachLanes) {
    const auto waypoints = Waypoints();
    // Splits the offset to each waypoint into a part along the frame's heading and a part across
    // it. A waypoint 12 behind and 0.1 to the side counts; one 12 ahead, or 3 to the side, does
    // not. One match suffices.
    const auto onLaneBehind = [&](const GroundFrame& frame) {
        const glm::vec2 ahead = CityRoads::Forward(frame.yaw);
        for (const auto& [id, w] : waypoints) {
            const glm::vec3 d = w.position - frame.origin;
            const float along = glm::dot(glm::vec2(d.x, d.z), ahead);
            const float across = glm::dot(glm::vec2(d.x, d.z), CityRoads::RightOf(frame.yaw));
            if (along < -1.0f && along > -40.0f && std::abs(across) < 0.3f) return true;
        }
        return false;
    };
    int barriers = 0;
    for (const CityJson& junction : Group("TrafficLights")["children"]) {
        const GroundFrame root = GroundFrame::Of(junction);
        for (const CityJson& child : junction["children"]) {
            const bool barrier = child["name"] == "Stop Barrier";
            if (!barrier && child["name"] != "Light Volume") continue;
            GroundFrame frame = GroundFrame::Of(child);
            // The child's position is relative to its junction, while waypoints are compared as
            // they stand, so the junction's origin is added first.
            frame.origin += root.origin;
            EXPECT_TRUE(onLaneBehind(frame)) << junction["name"] << " " << child["name"];
            const CityJson& box = (*Component(child, "BoxCollider"))["fields"];
            EXPECT_TRUE(box["isTrigger"].get<bool>());
            if (barrier) {
                ++barriers;
                EXPECT_EQ(child["layer"], "TrafficBarrier");
            } else {
                // The box centre is in the child's own frame, where negative z lies behind the
                // stop line.
                EXPECT_LT(JsonVec(box["center"]).z, 0.0f) << "the volume reaches back";
            }
        }
    }
    EXPECT_GT(barriers, 0);
}

TEST_F(CityTraffic, CarsStandOnLanesClearOfSpawnsStopsAndStations) {
    const auto waypoints = Waypoints();
    const auto near = [&](const char* list, glm::vec3 p, float distance) {
        for (const CityJson& place : (*places_)[list]) {
            if (glm::length(JsonVec(place["position"]) - p) < distance) return true;
        }
        return false;
    };
    std::set<std::string> models;
    const CityJson& cars = Group("TrafficCars")["children"];
    EXPECT_GE(cars.size(), 40u);
    for (const CityJson& car : cars) {
        const GroundFrame frame = GroundFrame::Of(car);
        const std::string name = car["name"];
        models.insert(car["prefab"]);
        // The name up to its first space is the model, so "Sedan 3" would need the prefab
        // "Vehicles/Cars/Sedan". A name without a space is used whole.
        EXPECT_EQ(car["prefab"], "Vehicles/Cars/" + name.substr(0, name.find(' '))) << name;
        EXPECT_FALSE(near("spawnPoints", frame.origin, 60.0f)) << name;
        EXPECT_FALSE(near("stops", frame.origin, 25.0f)) << name;
        EXPECT_FALSE(near("gasStations", frame.origin, 40.0f)) << name;
        // The waypoint it takes as its first: ahead on its lane and nearer than any other ahead.
        float nearest = 1e9f, across = 1e9f;
        for (const auto& [id, w] : waypoints) {
            const glm::vec3 d = w.position - frame.origin;
            const float along = glm::dot(glm::vec2(d.x, d.z), CityRoads::Forward(frame.yaw));
            // Nearness is the full distance, not the part along the heading. A waypoint 1 ahead
            // and 3 to the side is about 3.2 away and beats one 5 straight ahead; its sideways
            // offset of 3 then fails the lane check.
            if (along <= 0.0f || glm::length(d) >= nearest) continue;
            nearest = glm::length(d);
            across = glm::dot(glm::vec2(d.x, d.z), CityRoads::RightOf(frame.yaw));
        }
        EXPECT_LT(std::abs(across), 0.1f) << name << " faces off its lane";
        EXPECT_LT(nearest, 6.0f) << name;
    }
    EXPECT_GE(models.size(), 4u);
}

TEST_F(CityTraffic, PathLoopsCloseOnTheLanesAndPauseAfterBusStops) {
    const auto waypoints = Waypoints();
    // Returns a pointer into the local map, which stays unchanged for the whole test, so `before`
    // can safely keep it from one step to the next.
    const auto gpsAt = [&](glm::vec3 p) -> const Waypoint* {
        for (const auto& [id, w] : waypoints) {
            if (glm::length(w.position - p) < 0.02f) return &w;
        }
        return nullptr;
    };
    int pauses = 0;
    const CityJson& paths = Group("NPCPaths")["children"];
    EXPECT_GE(paths.size(), 8u);
    for (const CityJson& path : paths) {
        const std::string name = (*Component(path, "NPCPath"))["fields"]["pathName"];
        std::map<std::string, const CityJson*> byId;
        for (const CityJson& node : path["children"]) byId[node["id"]] = &node;
        // The chain from "<name>-w-1" runs through every node, in the order of their names.
        const CityJson* node = &path["children"][0];
        std::set<std::string> seen;
        const Waypoint* before = nullptr;
        // Takes exactly as many steps as there are nodes, so a faulty chain cannot loop forever.
        // If the third of five nodes led back to the first, `seen` would end with three ids and
        // the size check would fail.
        for (std::size_t k = 0; k < byId.size(); ++k) {
            EXPECT_EQ((*node)["name"], name + "-w-" + std::to_string(k + 1));
            EXPECT_EQ((*node)["layer"], "Trigger");
            seen.insert((*node)["id"]);
            const CityJson& fields = (*Component(*node, "WayPoint"))["fields"];
            EXPECT_EQ(fields["npcPathController"]["ref"], "npc-path-controller");
            const glm::vec3 at = JsonVec((*node)["transform"]["position"]);
            const Waypoint* gps = gpsAt(at);
            ASSERT_NE(gps, nullptr) << name << " leaves the lanes";
            if (fields.value("isPausePoint", false)) {
                ++pauses;
                // A pause point needs a predecessor in the walk, so the first node of a path may
                // not be one.
                ASSERT_NE(before, nullptr);
                EXPECT_FALSE(before->busStop.empty()) << name << " pauses away from a stop";
            }
            before = gps;
            // An unknown id makes operator[] insert a null pointer; the assertion below ends the
            // test before the enlarged map can affect the loop's bound.
            const CityJson* next = byId[fields["nextWayPoint"]["ref"]];
            ASSERT_NE(next, nullptr);
            EXPECT_LT(glm::length(JsonVec((*next)["transform"]["position"]) - at), 30.0f) << name;
            node = next;
        }
        EXPECT_EQ(seen.size(), byId.size()) << name;
        // After one step per node, a closed loop has come back to where it started.
        EXPECT_EQ((*node)["id"], path["children"][0]["id"]) << name << " does not close";
    }
    EXPECT_GT(pauses, 0);
}

TEST_F(CityTraffic, EveryBusStopIsNamedByTheWaypointBesideIt) {
    std::map<std::string, glm::vec3> stops;
    for (const CityJson& stop : Group("BusStops")["children"]) {
        ASSERT_NE(Component(stop, "BusStop"), nullptr);
        stops[stop["id"]] = JsonVec(stop["transform"]["position"]);
    }
    EXPECT_GT(stops.size(), 20u);
    std::map<std::string, int> named;
    for (const auto& [id, w] : Waypoints()) {
        if (w.busStop.empty()) continue;
        ++named[w.busStop];
        // Must come before the lookup below, which would otherwise insert an unknown stop at a
        // default position.
        ASSERT_TRUE(stops.count(w.busStop)) << id;
        EXPECT_LT(glm::length(stops[w.busStop] - w.position), 12.0f) << id;
    }
    // A stop that no waypoint names is inserted here with a count of 0 and fails, as does one
    // named twice.
    for (const auto& [id, at] : stops) EXPECT_EQ(named[id], 1) << id;
}

}  // namespace
}  // namespace game::citygen
