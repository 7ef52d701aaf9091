// The demo mode on the real driving scene with real physics: it plays a whole job, takes the next
// one from the workshop's job list, and puts a profile whose job does not suit the truck right
// first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/autodrive/AutoDriveDemo.h"
#include "game/autodrive/AutoDriveDemoMenus.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/driving/GameController.h"
#include "game/missions/MissionController.h"
#include "game/store/StoreController.h"
#include "game/truck/FuelController.h"
#include "game/truck/RefuelController.h"
#include "game/ui/GameBoot.h"
#include "game/ui/GameRuntime.h"
#include "game/workshop/WorkshopController.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/Prefs.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {
namespace {

class DemoRun : public ::testing::Test {
protected:
    DemoRun() {
        UserProfile::ResetForTests();
        platform::VehiclePlayerInput::Reset();
        GameRuntime::Prepare(runtime, store);
        GameBoot::EnsureWholeRunObjects(runtime);
        platform::Log::Clear();
        // Shared between scenes, so an earlier test's job would satisfy a wait for this one's.
        MissionController::missionId.clear();
    }
    ~DemoRun() override {
        UserProfile::ResetForTests();
        platform::VehiclePlayerInput::Reset();
    }

    void Start(VehicleType truck, std::string job,
               std::string_view scene = Constants::SCENE_GAME_PLAY) {
        UserProfile& profile = UserProfile::GetInstance();
        profile.lastSelectedVehicle = truck;
        profile.lastMissionId = std::move(job);
        UserProfile::Save();
        demo = &AutoDriveDemo::Create(runtime);
        ASSERT_TRUE(runtime.LoadSceneNow(scene));
    }
    // Headless frames of 1/60 s until `done` holds or `gameSeconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, double gameSeconds) {
        const double end = platform::Time::GameTime() + gameSeconds;
        while (!done()) {
            if (platform::Time::GameTime() > end) return false;
            runtime.Tick(1.0 / 60.0);
        }
        return true;
    }
    static bool Logged(const std::string& text) {
        const std::vector<platform::LogLine> lines = platform::Log::Lines();
        return std::ranges::any_of(lines, [&text](const platform::LogLine& line) {
            return line.text.find(text) != std::string::npos;
        });
    }
    bool Shown(const char* path) const {
        const platform::SceneObject* object = runtime.FindByPath(path);
        return object && object->ActiveInHierarchy();
    }
    static platform::Vec3 TruckPosition() {
        return GameController::GetVehicle()->transform.Position();
    }

    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    AutoDriveDemo* demo = nullptr;
};

TEST_F(DemoRun, PaysTheJobThenTakesTheNextOneFromTheWorkshopsJobList) {
    Start(VehicleType::pelkan, "JOB_PELKAN_1");
    const int cash = UserProfile::GetInstance().availableCache;

    ASSERT_TRUE(RunUntil([&] { return demo->jobsPaid == 1; }, 900)) << "the first job never paid";
    EXPECT_EQ(platform::Prefs::GetInt(
                  Constants::MissionCompletedKey("JOB_PELKAN_1", VehicleType::pelkan)),
              1);
    EXPECT_GT(UserProfile::GetInstance().availableCache, cash);
    EXPECT_TRUE(Shown("/GameSceneController/CanvasHud/PanelJobCompleted"));
    EXPECT_TRUE(Logged("demo: JOB_PELKAN_1 paid"));

    // The summary's button leads to the workshop, whose job list gives the pelkan's next job.
    ASSERT_TRUE(RunUntil([] { return WorkshopController::Instance.Get() != nullptr; }, 30));
    ASSERT_TRUE(RunUntil(
        [&] {
            return GameController::Instance && MissionController::missionId == "JOB_PELKAN_2" &&
                   demo->phase == AutoDriveDemoPhase::driving;
        },
        60));
    EXPECT_EQ(UserProfile::GetInstance().lastMissionId, "JOB_PELKAN_2");
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
    EXPECT_TRUE(Shown("/GameSceneController/Jobs/JOB_PELKAN_2/PickUp"));

    // This visit's on-screen controls are newer than the bot, and write the same input later in
    // the frame: the bot must still be the one driving.
    const platform::Vec3 start = TruckPosition();
    RunUntil([] { return false; }, 10);
    EXPECT_GT(glm::distance(TruckPosition(), start), 10.0f) << "the bot is not driving";
    EXPECT_EQ(demo->jobsPaid, 1);
}

// Below a quarter of the tank the demo leaves the job for the nearest gas station, stops in its
// volume, pays for the fuel, and goes on to finish the job.
TEST_F(DemoRun, LowOnFuelItRefuelsAtTheNearestStationAndFinishesTheJob) {
    Start(VehicleType::pelkan, "JOB_PELKAN_1");
    ASSERT_TRUE(RunUntil(
        [&] { return GameController::Instance && demo->phase == AutoDriveDemoPhase::driving; },
        60));
    const int cash = UserProfile::GetInstance().availableCache;
    // The tank stays where the test puts it: here the decision is tested, not the consumption.
    FuelController* fuel = runtime.FindObjectOfType<FuelController>();
    ASSERT_NE(fuel, nullptr);
    fuel->CancelInvoke("ConsumeGas");
    FuelController::currentGasTankState = 75;
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(demo->phase, AutoDriveDemoPhase::driving) << "a quarter left is enough";

    FuelController::currentGasTankState = 76;
    ASSERT_TRUE(RunUntil([&] { return demo->phase == AutoDriveDemoPhase::drivingToStation; }, 5));
    ASSERT_TRUE(RunUntil([&] { return demo->phase == AutoDriveDemoPhase::refuelling; }, 300))
        << "the truck never stopped at a station";
    const auto stations = runtime.FindObjectsOfType<RefuelController>();
    EXPECT_TRUE(std::ranges::any_of(stations, [](const RefuelController* s) {
        return s->TruckInside();
    })) << "stopped outside every station";
    EXPECT_TRUE(Shown("/GameSceneController/CanvasHud/PanelGasPump"));

    ASSERT_TRUE(RunUntil([&] { return demo->phase == AutoDriveDemoPhase::driving; }, 200))
        << "the job did not go on after the pump";
    EXPECT_LT(FuelController::currentGasTankState, 1.0f);
    EXPECT_LT(UserProfile::GetInstance().availableCache, cash);
    EXPECT_TRUE(Logged("demo: refuelled"));
    ASSERT_TRUE(RunUntil([&] { return demo->jobsPaid == 1; }, 900)) << "the job never paid";
    EXPECT_FALSE(GameController::Instance->outOfGasExecuted);
}

// A new player's first round: the pelkan is bought with 5000 of the starting 6000, selected, and
// the workshop's job list gives its first job.
TEST_F(DemoRun, ANewPlayerBuysThePelkanAndTakesItsFirstJobInTheWorkshop) {
    demo = &AutoDriveDemo::Create(runtime);
    const auto* menus = demo->Owner().GetComponent<AutoDriveDemoMenus>();
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(runtime.LoadSceneNow(Constants::SCENE_TRUCK_STORE));
    const UserProfile& profile = UserProfile::GetInstance();
    ASSERT_TRUE(RunUntil([&] { return profile.OwnsTruck(VehicleType::pelkan); }, 30));
    EXPECT_EQ(profile.availableCache, 1000);
    EXPECT_EQ(menus->trucksBought, 1);
    ASSERT_TRUE(RunUntil([] { return WorkshopController::Instance.Get() != nullptr; }, 30));
    EXPECT_EQ(profile.lastSelectedVehicle, VehicleType::pelkan);
    ASSERT_TRUE(RunUntil(
        [&] { return GameController::Instance && demo->phase == AutoDriveDemoPhase::driving; },
        60));
    EXPECT_EQ(profile.lastMissionId, "JOB_PELKAN_1");
    EXPECT_EQ(MissionController::missionId, "JOB_PELKAN_1");
}

// Back in the workshop with the brunex's price in hand: the store sells it, and its own first job
// is driven next.
TEST_F(DemoRun, OnceTheCashCoversTheNextTruckItIsBoughtInTheStore) {
    UserProfile& profile = UserProfile::GetInstance();
    profile.AddOwnedTruck(VehicleType::pelkan);
    profile.availableCache = 12500;
    Start(VehicleType::pelkan, "JOB_PELKAN_1", Constants::SCENE_WORK_SHOP);
    ASSERT_TRUE(RunUntil([] { return StoreController::Instance.Get() != nullptr; }, 30))
        << "the workshop did not lead to the store";
    ASSERT_TRUE(RunUntil([&] { return profile.OwnsTruck(VehicleType::brunex); }, 30));
    EXPECT_EQ(profile.availableCache, 500);
    ASSERT_TRUE(RunUntil(
        [&] { return GameController::Instance && demo->phase == AutoDriveDemoPhase::driving; },
        60));
    EXPECT_EQ(profile.lastSelectedVehicle, VehicleType::brunex);
    EXPECT_EQ(MissionController::missionId, "JOB_BRUNEX_1");
    EXPECT_TRUE(Logged("demo: bought the Brunex, cash 500"));
}

struct WrongJobCase {
    const char* name;
    VehicleType selected;
    const char* storedJob;
    VehicleType placed;
    const char* chosenJob;
};

class DemoFirstVisit : public DemoRun, public ::testing::WithParamInterface<WrongJobCase> {};

// The truck must stand at the chosen job's spawn point, so the scene opens again for it.
TEST_P(DemoFirstVisit, AJobTheTruckDoesNotTakeIsReplacedAndTheSceneOpensAgain) {
    const WrongJobCase& c = GetParam();
    Start(c.selected, c.storedJob);
    // The scene's own start runs the stored job; the job's id changes once the scene opens again.
    ASSERT_TRUE(RunUntil(
        [&] {
            return GameController::Instance && MissionController::missionId == c.chosenJob &&
                   demo->phase != AutoDriveDemoPhase::waitingForScene;
        },
        30))
        << "the driving scene did not open again";
    EXPECT_TRUE(Logged(std::string("takes ") + c.chosenJob));
    const UserProfile& profile = UserProfile::GetInstance();
    EXPECT_EQ(profile.lastMissionId, c.chosenJob);
    EXPECT_EQ(profile.lastSelectedVehicle, c.placed);
    EXPECT_EQ(MissionController::missionId, c.chosenJob);
    const Mission* job =
        GameController::Instance->missionController->missionPack.GetCurrentMission(c.chosenJob);
    ASSERT_TRUE(job && job->spawnPoint);
    EXPECT_LT(glm::distance(TruckPosition(), job->spawnPoint->transform.Position()), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, DemoFirstVisit,
    ::testing::Values(WrongJobCase{"another_trucks_job", VehicleType::pelkan, "JOB_MARVIK_1",
                                   VehicleType::pelkan, "JOB_PELKAN_1"},
                      WrongJobCase{"a_job_the_truck_does_not_take", VehicleType::orvito,
                                   "JOB_QUILLAN_2", VehicleType::orvito, "JOB_PELKAN_1"}),
    [](const ::testing::TestParamInfo<WrongJobCase>& each) {
        return std::string(each.param.name);
    });

// Jobs A (pelkan), B (brunex), C (pelkan): the next one the truck takes after a given one,
// wrapping round to that job itself, and from the top after a job not in the list.
TEST(AutoDriveDemoNextJob, FollowsTheListAndWrapsRound) {
    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.SetSettings(&store);
    UserProfile::ResetForTests();
    auto& missions = runtime.CreateObject("Jobs").AddComponent<MissionController>();
    for (auto [id, truck] :
         {std::pair{"A", VehicleType::pelkan}, std::pair{"B", VehicleType::brunex},
          std::pair{"C", VehicleType::pelkan}}) {
        missions.missionPack.listOfMissions.push_back(
            {.missionId = id, .compatibleTruckType = truck});
    }
    struct Case {
        const char* after;
        VehicleType truck;
        const char* next;  // null: none
    };
    for (const Case& c :
         {Case{"A", VehicleType::pelkan, "C"}, Case{"C", VehicleType::pelkan, "A"},
          Case{"B", VehicleType::brunex, "B"}, Case{"", VehicleType::pelkan, "A"},
          Case{"GONE", VehicleType::brunex, "B"}, Case{"A", VehicleType::helgar, nullptr}}) {
        SCOPED_TRACE(std::string(c.after) + " " + std::string(EnumName(c.truck)));
        const Mission* next = AutoDriveDemo::NextJob(missions, c.truck, c.after);
        if (!c.next) {
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->missionId, c.next);
        }
    }
    UserProfile::ResetForTests();
}

}  // namespace
}  // namespace game::test
