// Job places stand on lanes facing the way traffic goes, stops beside a pavement, all of
// them spread over the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "CityGenerator.h"
#include "CityPlaces.h"
#include "CityRoads.h"

namespace game::citygen {
namespace {

using Json = nlohmann::ordered_json;

// Generates the city from the default seed and holds its list of places against the road graph
// read back from the same output. SetUp fills roads and places anew for each test. Spawn points
// and stops share one check, ExpectOnItsLane, and the tests on kerbs, furniture and spacing then
// work on plain distances between positions.
glm::vec3 Vec(const Json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

class CityPlacesFile : public testing::Test {
protected:
    void SetUp() override {
        const CityFiles files = CityGenerator::Generate(CityGenerator::kDefaultSeed);
        roads = std::make_unique<CityRoads>(files.city, files.blocks);
        places = Json::parse(files.places);
    }
    // The place's waypoint, checked to stand where the place does and to lead its way.
    void ExpectOnItsLane(const Json& place) {
        const WaypointId id = roads->IdOf(place["waypoint"].get<std::string>());
        // An ASSERT here leaves this helper only, so the caller's loop goes on to the next place.
        ASSERT_NE(id, kNoWaypoint) << place.dump();
        const RoadNode& node = roads->Nodes()[static_cast<std::size_t>(id)];
        EXPECT_LT(glm::length(node.position - Vec(place["position"])), 0.01f) << place.dump();
        ASSERT_NE(node.next, kNoWaypoint);
        // The lane's direction comes from the waypoint's next link, so a place on a waypoint
        // without one fails just above.
        const glm::vec3 ahead = roads->Nodes()[static_cast<std::size_t>(node.next)].position;
        const glm::vec2 way =
            glm::normalize(glm::vec2(ahead.x - node.position.x, ahead.z - node.position.z));
        // The dot product of two unit vectors is the cosine of the angle between them: 0.9998
        // allows a little over one degree.
        EXPECT_GT(glm::dot(way, CityRoads::Forward(place["heading"].get<float>())), 0.9998f)
            << place.dump();
    }
    std::unique_ptr<CityRoads> roads;
    Json places;
};

TEST_F(CityPlacesFile, SpawnPointsStandOnLanesFacingTheTraffic) {
    ASSERT_EQ(places["spawnPoints"].size(), static_cast<std::size_t>(CityPlaces::kSpawnCount));
    for (const Json& spawn : places["spawnPoints"]) ExpectOnItsLane(spawn);
}

TEST_F(CityPlacesFile, StopsAreOnLanesBesideAPavement) {
    ASSERT_EQ(places["stops"].size(), static_cast<std::size_t>(CityPlaces::kStopCount));
    for (const Json& stop : places["stops"]) {
        ExpectOnItsLane(stop);
        const glm::vec3 kerb = Vec(stop["kerb"]);
        const glm::vec3 lane = Vec(stop["position"]);
        const glm::vec2 right = CityRoads::RightOf(stop["heading"].get<float>());
        // Projecting the offset on the right-hand vector gives a signed distance, so a kerb on the
        // left comes out negative and fails, however far off it is.
        EXPECT_GT(glm::dot(glm::vec2(kerb.x - lane.x, kerb.z - lane.z), right), 3.0f);
        bool onPavement = false;
        // Covers looks at x and z only, so the heights of kerb and pavement play no part.
        for (const Footprint& f : roads->Pavements()) onPavement = onPavement || f.Covers(kerb);
        bool inBuilding = false;
        for (const Footprint& f : roads->Buildings()) inBuilding = inBuilding || f.Covers(kerb);
        EXPECT_TRUE(onPavement && !inBuilding) << stop.dump();
    }
}

// The job's pad and sign go on the kerb beside the stop, and the truck pulls in along it.
TEST_F(CityPlacesFile, NoStreetFurnitureStandsAtAStop) {
    constexpr float kRoom = 5.0f;
    for (const char* part :
         {"Lamp Post", "Bin", "Shelter Back", "Street Sign Post", "Bench Seat"}) {
        for (const Footprint& f : roads->BlockParts(part)) {
            // The distance runs from the middle of the piece's box, not from its nearest edge.
            const glm::vec3 at = (f.min + f.max) * 0.5f;
            for (const Json& stop : places["stops"]) {
                const glm::vec3 kerb = Vec(stop["kerb"]);
                EXPECT_GT(glm::length(glm::vec2(at.x - kerb.x, at.z - kerb.z)), kRoom)
                    << part << " at " << stop.dump();
            }
        }
    }
}

TEST_F(CityPlacesFile, PlacesAreSpreadOverTheCity) {
    const Json& stops = places["stops"];
    // Starts above the size of the city so that the first pair replaces it.
    float closestStops = 1e9f;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Starting at i + 1 takes each pair once and never measures a stop against itself, which
        // would give 0.
        for (std::size_t j = i + 1; j < stops.size(); ++j) {
            closestStops = std::min(
                closestStops, glm::length(Vec(stops[i]["position"]) - Vec(stops[j]["position"])));
        }
    }
    EXPECT_GT(closestStops, 150.0f);
    for (const Json& spawn : places["spawnPoints"]) {
        for (const Json& stop : stops) {
            EXPECT_GT(glm::length(Vec(spawn["position"]) - Vec(stop["position"])), 100.0f);
        }
    }
}

}  // namespace
}  // namespace game::citygen
