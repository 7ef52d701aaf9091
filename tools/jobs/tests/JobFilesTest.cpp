// The committed job files are what the generator makes of the committed city places, and places it
// cannot use give a reason instead of files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "JobGenerator.h"
#include "JobPlan.h"
#include "JobResources.h"
#include "LanguageFile.h"

namespace game::jobgen {
namespace {

using test::ReadResource;

TEST(JobFiles, CommittedFilesAreWhatTheGeneratorWrites) {
    const JobFiles fresh = JobGenerator::Generate(ReadResource(JobGenerator::kPlacesFile));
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
    const std::string places = ReadResource(JobGenerator::kPlacesFile);
    EXPECT_TRUE(JobGenerator::Generate(places).files == JobGenerator::Generate(places).files);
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

TEST(JobFiles, EveryJobLoadsAtItsOwnStopAndLaterJobsDriveFurther) {
    std::string error;
    const std::vector<Job> jobs = JobPlan::Choose(StreetPlaces(30), error);
    ASSERT_EQ(jobs.size(), static_cast<std::size_t>(JobPlan::kJobCount)) << error;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(jobs[i].pickUp.waypoint, jobs[j].pickUp.waypoint);
        }
        EXPECT_NE(jobs[i].pickUp.waypoint, jobs[i].delivery.waypoint);
        const double leg = std::abs(jobs[i].delivery.z - jobs[i].pickUp.z);
        EXPECT_GT(leg, 150.0 + 40.0 * static_cast<double>(i)) << jobs[i].id;
    }
    EXPECT_EQ(jobs[0].id, "JOB_PELKAN_1");
    EXPECT_EQ(jobs[7].id, "JOB_PELKAN_2");
    EXPECT_EQ(jobs[7].truck, 0);
}

TEST(JobFiles, RewardGrowsInStepsOfFifty) {
    const struct {
        double metres;
        int reward;
    } cases[] = {
        {0, 800}, {400, 1800}, {1020, 3350}, {1010, 3300}, {1030, 3400}};  // halves to even
    for (const auto& c : cases) EXPECT_EQ(JobPlan::Reward(c.metres), c.reward) << c.metres;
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
    };
    for (const auto& c : cases) {
        const JobFiles files = JobGenerator::Generate(c.places);
        EXPECT_TRUE(files.files.empty()) << c.what;
        EXPECT_NE(files.error.find(c.reason), std::string::npos) << c.what << ": " << files.error;
    }
}

}  // namespace
}  // namespace game::jobgen
