// Street names: one per line of streets, and every job stop carries the names a driver reads
// on the signs where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "CityGenerator.h"
#include "CityRandom.h"
#include "StreetPlan.h"

namespace game::citygen {
namespace {

using Json = nlohmann::ordered_json;

StreetPlan DefaultPlan() {
    // The generator draws the plan first from the seed's stream, so this is the same plan.
    CityRandom random(CityGenerator::kDefaultSeed);
    return StreetPlan::Generate(random);
}

// Along z roads keep x, along x they keep z: the coordinate a line of roads keeps.
float LineOf(const StreetPlan& plan, const Road& road) {
    const glm::vec2 a = plan.Start(road);
    const glm::vec2 b = plan.End(road);
    return a.x == b.x ? a.x : 1e6f + a.y;
}

float DistanceToRoad(const StreetPlan& plan, const Road& road, glm::vec2 p) {
    const glm::vec2 a = plan.Start(road);
    const glm::vec2 ab = plan.End(road) - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

TEST(StreetNames, EachLineOfStreetsHasANameOfItsOwn) {
    const StreetPlan plan = DefaultPlan();
    std::map<std::string, float> lineOfName;
    std::map<float, std::string> nameOfLine;
    for (const Road& road : plan.Roads()) {
        ASSERT_FALSE(road.name.empty());
        if (road.kind == RoadKind::Ring) {
            EXPECT_EQ(road.name, plan.Roads().back().name) << "the ring is one road";
            continue;
        }
        const float line = LineOf(plan, road);
        const auto [byName, newName] = lineOfName.emplace(road.name, line);
        EXPECT_EQ(byName->second, line) << road.name << " names two lines";
        const auto [byLine, newLine] = nameOfLine.emplace(line, road.name);
        EXPECT_EQ(byLine->second, road.name) << "one line with two names";
    }
    EXPECT_EQ(lineOfName.size(), 22u);
    EXPECT_EQ(lineOfName.count(plan.Roads().back().name), 0u);
    for (const char* name :
         {"1st Avenue", "2nd Avenue", "3rd Avenue", "4th Avenue", "11th Avenue"}) {
        EXPECT_EQ(lineOfName.count(name), 1u) << name;
    }
}

TEST(StreetNames, EveryStopNamesItsStreetAndTheCrossingAhead) {
    const StreetPlan plan = DefaultPlan();
    const Json places = Json::parse(CityGenerator::Generate(CityGenerator::kDefaultSeed).places);
    ASSERT_FALSE(places["stops"].empty());
    for (const Json& stop : places["stops"]) {
        const std::string street = stop.value("street", "");
        const std::string cross = stop.value("crossStreet", "");
        ASSERT_FALSE(street.empty()) << stop.dump();
        ASSERT_FALSE(cross.empty()) << stop.dump();
        EXPECT_NE(street, cross) << stop.dump();
        const glm::vec2 at(stop["position"][0].get<float>(), stop["position"][2].get<float>());
        const float heading = stop["heading"].get<float>() * 3.14159265f / 180.0f;
        const glm::vec2 ahead(std::sin(heading), std::cos(heading));
        const Road* under = nullptr;
        for (const Road& road : plan.Roads()) {
            if (DistanceToRoad(plan, road, at) < road.width * 0.5f) under = &road;
        }
        ASSERT_NE(under, nullptr) << stop.dump();
        EXPECT_EQ(under->name, street) << stop.dump();
        // The junction the stop faces, and the names of the roads that meet there.
        const bool toEnd = glm::dot(plan.End(*under) - at, ahead) > 0.0f;
        const int junction = toEnd ? under->to : under->from;
        bool meets = false;
        for (const Road& road : plan.Roads()) {
            meets = meets || ((road.from == junction || road.to == junction) && road.name == cross);
        }
        EXPECT_TRUE(meets) << cross << " does not cross " << street << " ahead of " << stop.dump();
    }
}

}  // namespace
}  // namespace game::citygen
