// The committed job files are what the generator makes of the committed city places, and places it
// cannot use give a reason instead of files.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "JobGenerator.h"
#include "JobPlan.h"
#include "JobResources.h"
#include "LanguageFile.h"

namespace game::jobgen {
namespace {

using test::ReadResource;

JobFiles CommittedCityJobs() {
    return JobGenerator::Generate(ReadResource(JobGenerator::kPlacesFile),
                                  ReadResource(JobGenerator::kCityFile));
}

TEST(JobFiles, CommittedFilesAreWhatTheGeneratorWrites) {
    const JobFiles fresh = CommittedCityJobs();
    ASSERT_EQ(fresh.error, "");
    ASSERT_EQ(fresh.files.size(), 9u);
    for (const auto& [name, text] : fresh.files) {
        EXPECT_TRUE(ReadResource(name) == text)
            << name << " is stale: run longhaul_jobgen from the source root";
    }
    ASSERT_EQ(fresh.languages.size(), 2u);
    for (const LanguageTexts& language : fresh.languages) {
        const std::string committed = ReadResource(language.file);
        std::string error;
        // Apart, so a layout the tool would change is told from texts it would change; as
        // flags, since a failing comparison would print the whole file.
        EXPECT_TRUE(LanguageFile::WithTexts(committed, {}, error) == committed)
            << language.file << " is not laid out as the tool writes it " << error;
        EXPECT_TRUE(LanguageFile::WithTexts(committed, language.texts, error) == committed)
            << language.file << " has stale job texts: run longhaul_jobgen from the source root";
    }
}

TEST(JobFiles, SamePlacesSameFiles) {
    EXPECT_TRUE(CommittedCityJobs().files == CommittedCityJobs().files);
}

// Stops along one street, evenly spaced, and one spawn point before them.
std::string StreetPlaces(int stops, int spacing = 100) {
    std::string text = R"({"stops": [)";
    for (int i = 0; i < stops; ++i) {
        const std::string z = std::to_string(i * spacing);
        text += (i ? "," : "") + std::string(R"({"waypoint":"w)") + std::to_string(i) +
                R"(","position":[0,0,)" + z + R"(],"heading":0,"kerb":[5.5,0.15,)" + z +
                R"(],"street":"Alder Street","crossStreet":"Mill Road"})";
    }
    return text + R"(], "spawnPoints": [{"waypoint":"s","position":[0,0,-50],"heading":0}]})";
}

// A city whose only road is one lane along +z with a waypoint every `spacing` metres, named
// w0, w1, ... as the stops of StreetPlaces name them.
std::string StreetCity(int waypoints, int spacing = 100) {
    RoadRoutes::Json calculator = {{"name", "RouteCalculator"},
                                   {"children", RoadRoutes::Json::array()}};
    for (int i = 0; i < waypoints; ++i) {
        RoadRoutes::Json fields = RoadRoutes::Json::object();
        if (i + 1 < waypoints) fields["next"] = {{"ref", "w" + std::to_string(i + 1)}};
        calculator["children"].push_back(
            {{"id", "w" + std::to_string(i)},
             {"transform", {{"position", {0, 0, i * spacing}}}},
             {"components",
              RoadRoutes::Json::array({{{"type", "Waypoint"}, {"fields", fields}}})}});
    }
    return RoadRoutes::Json{{"name", "City"}, {"children", RoadRoutes::Json::array({calculator})}}
        .dump();
}

std::vector<Job> StreetJobs(int stops, std::string& error) {
    const std::optional<RoadRoutes> roads = RoadRoutes::FromCity(StreetCity(stops), error);
    if (!roads) return {};
    return JobPlan::Choose(StreetPlaces(stops), *roads, error);
}

TEST(JobFiles, EveryJobLoadsAtItsOwnStopAndLaterJobsDriveFurther) {
    std::string error;
    const std::vector<Job> jobs = StreetJobs(30, error);
    ASSERT_EQ(jobs.size(), static_cast<std::size_t>(JobPlan::kJobCount)) << error;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(jobs[i].pickUp.waypoint, jobs[j].pickUp.waypoint);
        }
        EXPECT_NE(jobs[i].pickUp.waypoint, jobs[i].delivery.waypoint);
        const double leg = std::abs(jobs[i].delivery.z - jobs[i].pickUp.z);
        EXPECT_GT(leg, 150.0 + 40.0 * static_cast<double>(i)) << jobs[i].id;
    }
    // One way only: every delivery lies further along the lane, and the pay counts the road.
    for (const Job& job : jobs) {
        EXPECT_GT(job.delivery.z, job.pickUp.z) << job.id;
        EXPECT_DOUBLE_EQ(job.metres, job.delivery.z - job.spawn.z) << job.id;
    }
    EXPECT_EQ(jobs[0].id, "JOB_PELKAN_1");
    EXPECT_EQ(jobs[7].id, "JOB_PELKAN_2");
    EXPECT_EQ(jobs[7].truck, 0);
}

TEST(JobFiles, RewardGrowsInStepsOfFifty) {
    const struct {
        double metres;
        bool trailer;
        int reward;
    } cases[] = {{0, false, 800},     {400, false, 1800},  {1020, false, 3350},
                 {1010, false, 3300}, {1030, false, 3400},  // halves to even
                 {0, true, 1100},     {1020, true, 4700}};  // 1120, 4690 at 1.4 times
    for (const auto& c : cases) {
        EXPECT_EQ(JobPlan::Reward(c.metres, c.trailer), c.reward) << c.metres << " " << c.trailer;
    }
}

TEST(JobFiles, UnusablePlacesGiveAReasonAndNoFiles) {
    const struct {
        const char* what;
        std::string places;
        const char* reason;
    } cases[] = {
        {"not JSON", "{\"stops\": [", "JSON object"},
        {"no spawn list", R"({"stops": []})", "spawnPoints"},
        {"stop without kerb",
         R"({"stops":[{"waypoint":"w","position":[0,0,0],"heading":0}],"spawnPoints":[]})", "kerb"},
        {"stop without a cross street",
         R"({"stops":[{"waypoint":"w","position":[0,0,0],"heading":0,"kerb":[0,0,0],)"
         R"("street":"Alder Street"}],"spawnPoints":[]})",
         "crossStreet"},
        {"stop on a street with an empty name",
         R"({"stops":[{"waypoint":"w","position":[0,0,0],"heading":0,"kerb":[0,0,0],)"
         R"("street":"","crossStreet":"Mill Road"}],"spawnPoints":[]})",
         "street"},
        {"position of two numbers",
         R"({"stops":[],"spawnPoints":[{"waypoint":"w","position":[0,0],"heading":0}]})",
         "position"},
        {"too few stops", StreetPlaces(9), "at least 10 stops"},
        // A street 180 m long: the second job wants to drive more than 190 m.
        {"street too short", StreetPlaces(10, 20), "no stop lies 190 m"},
        // The city's lane has the waypoints w0 to w29.
        {"stop off the roads", StreetPlaces(31), "w30 is not on the city's roads"},
    };
    for (const auto& c : cases) {
        const JobFiles files = JobGenerator::Generate(c.places, StreetCity(30));
        EXPECT_TRUE(files.files.empty()) << c.what;
        EXPECT_NE(files.error.find(c.reason), std::string::npos) << c.what << ": " << files.error;
    }
}

TEST(JobFiles, ACityWithoutRoadsGivesAReasonAndNoFiles) {
    for (const std::string city : {"{", R"({"name": "City", "children": []})",
                                   R"({"name": "RouteCalculator", "children": [{"id": "w0"}]})"}) {
        const JobFiles files = JobGenerator::Generate(StreetPlaces(30), city);
        EXPECT_TRUE(files.files.empty()) << city;
        EXPECT_FALSE(files.error.empty()) << city;
    }
}

// A square block driven anticlockwise seen from above (+x, then +z, then -x, then -z), 10 m
// a side with a waypoint every 5 m, a spur leaving its corner c2 straight on along +x, and
// apart from the block a street t0-t1 that a lane turns into from u.
class RoadSquare : public testing::Test {
protected:
    void SetUp() override {
        const struct {
            const char* id;
            int x, z;
            const char* next;
            const char* left;
        } nodes[] = {
            {"c0", 0, 0, "a", nullptr},    {"a", 5, 0, "c1", nullptr},
            {"c1", 10, 0, "b", nullptr},   {"b", 10, 5, "c2", nullptr},
            {"c2", 10, 10, "s1", "c"},     {"c", 5, 10, "c3", nullptr},
            {"c3", 0, 10, "d", nullptr},   {"d", 0, 5, "c0", nullptr},
            {"s1", 15, 10, "s2", nullptr}, {"s2", 20, 10, nullptr, nullptr},
            {"u", 35, -5, "v", "t1"},      {"v", 35, -10, nullptr, nullptr},
            {"t0", 30, 0, "t1", nullptr},  {"t1", 35, 0, nullptr, nullptr},
        };
        RoadRoutes::Json calculator = {{"name", "RouteCalculator"},
                                       {"children", RoadRoutes::Json::array()}};
        for (const auto& n : nodes) {
            RoadRoutes::Json fields = RoadRoutes::Json::object();
            if (n.next) fields["next"] = {{"ref", n.next}};
            if (n.left) fields["left"] = {{"ref", n.left}};
            calculator["children"].push_back(
                {{"id", n.id},
                 {"transform", {{"position", {n.x, 0, n.z}}}},
                 {"components",
                  RoadRoutes::Json::array({{{"type", "Waypoint"}, {"fields", fields}}})}});
        }
        std::string error;
        roads = RoadRoutes::FromCity(
            RoadRoutes::Json{{"children", RoadRoutes::Json::array({calculator})}}.dump(), error);
        ASSERT_TRUE(roads) << error;
    }
    std::optional<RoadRoutes> roads;
};

TEST_F(RoadSquare, DistancesFollowTheDirectionOfTravel) {
    const struct {
        const char* from;
        const char* to;
        std::optional<double> metres;
    } cases[] = {
        {"c0", "c1", 10},
        {"c1", "c0", 30},
        {"a", "s2", 25},
        {"c0", "c0", 0},
        {"s1", "c0", std::nullopt},  // the spur leads out of the block for good
        {"c0", "nowhere", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roads->Metres(c.from, c.to), c.metres) << c.from << " to " << c.to;
    }
}

TEST_F(RoadSquare, TheApproachComesStraightOnAndStopsOutsideAJunction) {
    const struct {
        const char* to;
        double metres;
        const char* start;
        double heading;
    } cases[] = {
        // Back from the spur's end: s1 and then c2, a junction, so on to b.
        {"s2", 6, "b", 0},
        {"s2", 4, "s1", 90},
        // A road's end leads nowhere to face: one waypoint back.
        {"s2", 0, "s1", 90},
        {"c", 0, "c", -90},
        // Back along the street that runs straight on into t1, not along the turn into it.
        {"t1", 4, "t0", 90},
        // Round the whole block: the walk ends before coming back to where it started.
        {"a", 1000, "c1", 0},
    };
    for (const auto& c : cases) {
        const RoadRoutes::Approach approach = roads->ApproachTo(c.to, c.metres);
        EXPECT_EQ(approach.waypoint, c.start) << c.to << " " << c.metres;
        EXPECT_DOUBLE_EQ(approach.heading, c.heading) << c.to << " " << c.metres;
    }
}

}  // namespace
}  // namespace game::jobgen
