// Speed zones: every lane starts in a zone of its street's class (named streets 40, numbered
// avenues 60, the ring 80), each zone a trigger the speed-limit behaviour can read, with a
// sign for it on the driver's side.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CityGenerator.h"
#include "CityObjects.h"
#include "CityRandom.h"
#include "LaneGraph.h"
#include "StreetNames.h"
#include "StreetPlan.h"

namespace game::citygen {
namespace {

// The limit a zone's name gives, as the zone reads it: 0 for a name that gives none.
int LimitOfName(const std::string& name) {
    const std::string prefix = "Speed";
    if (name.rfind(prefix, 0) != 0) return 0;
    int limit = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data() + prefix.size(), end, limit);
    return error == std::errc() && at == end ? limit : 0;
}

int LimitOfStreet(const std::string& street) {
    if (street == StreetNames::Ring()) return 80;
    if (street.ends_with(" Avenue")) return 60;
    return 40;
}

struct Zone {
    int limit = 0;
    Footprint box;
    bool complete = false;  // trigger box, renderer with a mesh, speed-limit behaviour
};

class CitySpeedZones : public testing::Test {
protected:
    void SetUp() override {
        CityRandom random(CityGenerator::kDefaultSeed);
        plan = StreetPlan::Generate(random);
        lanes = std::make_unique<LaneGraph>(plan);
        city = CityJson::parse(CityGenerator::Generate(CityGenerator::kDefaultSeed).city);
        const CityJson* group = CityGroup(city, "SpeedZones");
        ASSERT_NE(group, nullptr);
        for (const CityJson& object : (*group)["children"]) {
            Zone zone;
            zone.limit = LimitOfName(object.value("name", ""));
            const CityJson& t = object["transform"];
            // The unit cube and its collider, scaled by the transform.
            zone.box = GroundFrame::Of(object).BoxToWorld({0, 0, 0}, JsonVec(t["scale"]));
            std::vector<std::string> types;
            bool trigger = false;
            for (const CityJson& c : object["components"]) {
                types.push_back(c.value("type", ""));
                if (types.back() == "BoxCollider") {
                    trigger = c.value("fields", CityJson::object()).value("isTrigger", false);
                }
            }
            const auto has = [&](const char* type) {
                return std::find(types.begin(), types.end(), type) != types.end();
            };
            zone.complete =
                trigger && has("MeshFilter") && has("MeshRenderer") && has("TriggerSpeedLimit");
            zones.push_back(zone);
        }
        const CityJson* signs = CityGroup(city, "SpeedSigns");
        ASSERT_NE(signs, nullptr);
        for (const CityJson& part : (*signs)["children"]) {
            if (part.value("name", "") != "Sign Face") continue;
            faces.push_back({JsonVec(part["transform"]["position"]),
                             part["components"][1]["fields"]["materials"][0].get<std::string>()});
        }
    }

    StreetPlan plan;
    std::unique_ptr<LaneGraph> lanes;
    CityJson city;
    std::vector<Zone> zones;
    std::vector<std::pair<glm::vec3, std::string>> faces;
};

TEST_F(CitySpeedZones, ZoneNamesGiveTheirLimit) {
    ASSERT_FALSE(zones.empty());
    for (const Zone& zone : zones) {
        EXPECT_TRUE(zone.limit == 40 || zone.limit == 60 || zone.limit == 80) << zone.limit;
        EXPECT_TRUE(zone.complete);
    }
    EXPECT_EQ(LimitOfName("Speed6O"), 0);
    EXPECT_EQ(LimitOfName("Sped60"), 0);
}

TEST_F(CitySpeedZones, EveryLaneStartsInAZoneOfItsStreetsClass) {
    for (const Lane& lane : lanes->Lanes()) {
        const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
        const glm::vec3 start = lanes->Waypoints()[static_cast<std::size_t>(lane.first)].position;
        // A truck's nose just onto the lane, and its middle a few metres on.
        const glm::vec3 ahead = start + glm::vec3(lane.direction.x, 1.0f, lane.direction.y) * 3.0f;
        int covering = 0;
        for (const Zone& zone : zones) {
            if (!zone.box.Covers(start + glm::vec3(0, 1, 0)) || !zone.box.Covers(ahead)) continue;
            ++covering;
            EXPECT_EQ(zone.limit, LimitOfStreet(road.name)) << road.name;
        }
        EXPECT_EQ(covering, 1) << road.name << " lane from junction " << lane.from;
    }
    EXPECT_EQ(zones.size(), lanes->Lanes().size());
}

TEST_F(CitySpeedZones, EachZoneHasItsSignOnTheDriversRight) {
    for (const Lane& lane : lanes->Lanes()) {
        const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
        const glm::vec3 start = lanes->Waypoints()[static_cast<std::size_t>(lane.first)].position;
        const glm::vec2 right = CityRoads::RightOf(lane.direction);
        const std::string wanted = "SpeedSign" + std::to_string(LimitOfStreet(road.name));
        bool found = false;
        for (const auto& [at, material] : faces) {
            const glm::vec2 d{at.x - start.x, at.z - start.z};
            const float along = glm::dot(d, lane.direction);
            const float across = glm::dot(d, right);
            // Past the kerb, within a few steps of the lane's start, at eye height for a cab.
            const bool placed = along > 0.0f && along < 8.0f && across > road.width * 0.25f &&
                                across < road.width * 0.25f + 2.0f && at.y > 2.0f && at.y < 3.5f;
            found = found || (placed && material == wanted);
        }
        EXPECT_TRUE(found) << road.name << " lane from junction " << lane.from;
    }
}

}  // namespace
}  // namespace game::citygen
