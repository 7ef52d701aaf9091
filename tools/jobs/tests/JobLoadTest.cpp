// The job files load the way the driving scene uses them: the Jobs prefab by instance id, the scene
// copies included into a MissionController, each truck's copies into its prefab; every reference
// lands on the object it means.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "JobResources.h"
#include "game/core/TruckModelTable.h"
#include "game/missions/CheckPointController.h"
#include "game/missions/MissionController.h"
#include "game/missions/TruckCargoController.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace game::jobgen {
namespace {

using platform::SceneObject;

// A content folder holding the real resources and one scene that uses them as the game does.
std::filesystem::path MakeContent() {
    // The process id keeps two test runs on one machine from sharing, and deleting, each other's
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("longhaul-jobs-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. Without this the symlink
    // below would throw, because its name would already exist.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    // A link rather than a copy, so the scene loads the committed files themselves. remove_all
    // deletes the link and does not follow it, so tidying up leaves the source tree alone.
    std::filesystem::create_directory_symlink(test::ResourcesDir(), dir / "resources");
    std::string objects =
        R"({"prefab": "World/Jobs", "id": "jobs", "name": "Jobs"},
        {"name": "Missions", "active": false, "components": [{"type": "MissionController",
         "fields": {"missionPack": {"listOfMissions": {"include": "Jobs/SceneMissions"}}}}]})";
    // Taken from the table, so a new truck model joins the scene and its prefab must then load
    // too.
    for (const TruckModelRow& model : TruckModelTable::kRows) {
        const std::string truck(model.name);
        objects += R"(, {"prefab": "Trucks/)" + truck + R"(", "name": ")" + truck +
                   R"(", "active": false})";
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // runtime reads it. Its stem is the name SetUp passes to LoadSceneNow.
    std::ofstream(dir / "scenes/JobsCheck.json") << R"({"objects": [)" << objects << "]}";
    return dir;
}

// The folder is made once for the suite, but each test has its own fixture and so its own Runtime
// and freshly loaded scene. A mission started in one test therefore can't change what another
// sees.
class JobLoad : public testing::Test {
protected:
    static void SetUpTestSuite() { content = MakeContent(); }
    static void TearDownTestSuite() { std::filesystem::remove_all(content); }
    void SetUp() override {
        // Drops lines logged before this load, so the loop below judges this scene alone.
        platform::Log::Clear();
        ASSERT_TRUE(runtime.LoadSceneNow("JobsCheck"));
        for (const platform::LogLine& line : platform::Log::Lines()) {
            EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
        }
        const SceneObject* missions = runtime.FindByPath("/Missions");
        // A fatal failure in SetUp skips the test body, so the tests may use controller without a
        // null check.
        ASSERT_NE(missions, nullptr);
        controller = missions->GetComponent<MissionController>();
        ASSERT_NE(controller, nullptr);
    }
    // Climbs from the object to its root, putting each name in front: SpawnPoint, then
    // JOB_PELKAN_1, then Jobs gives "/Jobs/JOB_PELKAN_1/SpawnPoint". Null gives an empty path, so
    // an unresolved reference fails the comparison instead of crashing.
    static std::string PathOf(const SceneObject* object) {
        std::string path;
        for (; object; object = object->Parent()) path = "/" + object->name + path;
        return path;
    }
    // Static because SetUpTestSuite fills it before any fixture is built; the runtime member below
    // reads it while being constructed.
    static inline std::filesystem::path content;
    platform::Runtime runtime{
        {.contentDir = content, .layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
    MissionController* controller = nullptr;
};

TEST_F(JobLoad, SceneCopiesNameTheirJobsObjects) {
    const auto& missions = controller->missionPack.listOfMissions;
    ASSERT_EQ(missions.size(), 10u);
    for (const Mission& m : missions) {
        // The expected paths come from the mission's own id, so a copy that points at another
        // job's objects fails.
        const std::string job = "/Jobs/" + m.missionId;
        EXPECT_EQ(PathOf(m.spawnPoint.Get()), job + "/SpawnPoint");
        // Fatal, since the next line indexes the list.
        ASSERT_EQ(m.onMissionStart.listOfObjectsToActivate.size(), 1u) << m.missionId;
        EXPECT_EQ(PathOf(m.onMissionStart.listOfObjectsToActivate[0].Get()), job + "/PickUp");
        ASSERT_EQ(m.onFirstCheckPoint.listOfObjectsToActivate.size(), 1u) << m.missionId;
        EXPECT_EQ(PathOf(m.onFirstCheckPoint.listOfObjectsToActivate[0].Get()), job + "/Delivery");
    }
}

TEST_F(JobLoad, EveryCheckpointShowsTheOneSharedStopSignPanel) {
    const SceneObject* canvas = runtime.FindByPath("/Jobs/StopHere");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_NE(canvas->GetComponent<platform::Canvas>(), nullptr);
    int checkpoints = 0;
    for (const auto& job : runtime.FindByPath("/Jobs")->Children()) {
        for (const auto& part : job->Children()) {
            const auto* checkpoint = part->GetComponent<CheckPointController>();
            if (!checkpoint) continue;
            ++checkpoints;
            EXPECT_EQ(PathOf(checkpoint->panelStopHere.Get()), "/Jobs/StopHere/PanelStopHere");
        }
    }
    // Two for each of the ten jobs. The count also stops the loop from passing because it found no
    // checkpoints at all.
    EXPECT_EQ(checkpoints, 20);
    EXPECT_FALSE(runtime.FindByPath("/Jobs/StopHere/PanelStopHere")->ActiveSelf());
}

TEST_F(JobLoad, StartingAJobShowsItsPickUpMarkers) {
    const Mission* pelkan = controller->missionPack.GetCurrentMission("JOB_PELKAN_1");
    ASSERT_NE(pelkan, nullptr);
    SceneObject* pickUp = runtime.FindByPath("/Jobs/JOB_PELKAN_1/PickUp");
    ASSERT_NE(pickUp, nullptr);
    // Checked first, so that the later true can be put down to StartMission.
    EXPECT_FALSE(pickUp->ActiveInHierarchy());
    pelkan->StartMission();
    EXPECT_TRUE(pickUp->ActiveInHierarchy());
    const auto renderers = pickUp->GetComponentsInChildren<platform::MeshRenderer>(false);
    // One stop area and two signs of two parts each: 1 + 2 * 2 = 5.
    EXPECT_GE(renderers.size(), 5u) << "the stop area and two signs of post and board";
}

TEST_F(JobLoad, EachTrucksCopiesSwitchItsOwnLoad) {
    for (const TruckModelRow& model : TruckModelTable::kRows) {
        const std::string truck(model.name);
        SceneObject* root = runtime.FindByPath("/" + truck);
        ASSERT_NE(root, nullptr) << truck;
        const auto* cargo = root->GetComponent<TruckCargoController>();
        ASSERT_NE(cargo, nullptr) << truck;
        EXPECT_GE(cargo->listOfMissions.size(), 3u) << truck;
        for (const Mission& copy : cargo->listOfMissions) {
            const auto& on = copy.onFirstCheckPoint.listOfObjectsToActivate;
            const auto& off = copy.onLastCheckPoint.listOfObjectsToDeactivate;
            // A truck that shows no load must have nothing to switch in either list.
            if (!model.ShowsLoad()) {
                EXPECT_TRUE(on.empty() && off.empty()) << truck;
                continue;
            }
            ASSERT_EQ(on.size(), 1u) << truck;
            ASSERT_EQ(off.size(), 1u) << truck;
            EXPECT_EQ(PathOf(on[0].Get()), "/" + truck + "/CargoBody/Cargo");
            // What appears at the first checkpoint must be the very object that goes at the last,
            // or the load would stay on after delivery.
            EXPECT_EQ(on[0].Get(), off[0].Get());
        }
    }
}

}  // namespace
}  // namespace game::jobgen
