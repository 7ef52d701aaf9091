// Job records: finding the current job by id, applying a step's object lists, and starting
// the profile's job after switching the checkpoints off.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/missions/MissionController.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace game {
namespace {

// Checks the job records without a truck or a driving controller. The tests go from the parts to
// the whole: looking a job up by id, applying one step's object lists, Setup, which joins the two
// for the job named in the profile, and last the loading of a job list from scene data. The
// profile is shared by the whole process, so the fixture resets it both before and after each
// test.
class MissionRecordsTest : public ::testing::Test {
protected:
    MissionRecordsTest() {
        runtime.SetSettings(&store);
        UserProfile::ResetForTests();
        runtime.NewScene("GameScene");
    }
    // Runs before the members are destroyed, so the profile is reset while the runtime and its
    // store still exist.
    ~MissionRecordsTest() override { UserProfile::ResetForTests(); }

    // Declared before the runtime, which keeps a pointer to it, so that it is destroyed after it.
    platform::MemorySettingsStore store;
    platform::Runtime runtime;
};

TEST_F(MissionRecordsTest, GetCurrentMissionTakesTheFirstExactMatch) {
    MissionsPack pack;
    pack.listOfMissions.resize(4);
    const char* ids[] = {"JOB_A", "JOB_B", "JOB_B", "job_c"};
    for (int i = 0; i < 4; ++i) pack.listOfMissions[i].missionId = ids[i];
    // Starts away from the expected result, so the move to 1 shows that a hit updates the index.
    // The misses below, by case, by a trailing space or by an empty id, leave it at 1.
    pack.indexOfMission = 3;

    EXPECT_EQ(pack.GetCurrentMission("JOB_B"), &pack.listOfMissions[1]);
    EXPECT_EQ(pack.indexOfMission, 1);
    for (const char* missing : {"JOB_C", "job_b", "", "JOB_B "}) {
        EXPECT_EQ(pack.GetCurrentMission(missing), nullptr) << missing;
        EXPECT_EQ(pack.indexOfMission, 1) << missing;
    }
}

TEST_F(MissionRecordsTest, AnObjectInBothListsEndsSwitchedOff) {
    platform::SceneObject& both = runtime.CreateObject("Both");
    platform::SceneObject& on = runtime.CreateObject("On");
    both.SetActive(false);
    on.SetActive(false);
    MissionEvent step;
    step.listOfObjectsToActivate = {&both, &on};
    // The deactivate list is applied after the activate list, so an object in both ends up off.
    // The null entry must be skipped.
    step.listOfObjectsToDeactivate = {&both, nullptr};
    step.Apply();
    EXPECT_FALSE(both.ActiveSelf());
    EXPECT_TRUE(on.ActiveSelf());
}

TEST_F(MissionRecordsTest, SetupSwitchesCheckpointsOffThenStartsTheProfilesJob) {
    platform::SceneObject& stale = runtime.CreateObject("OldDelivery");
    stale.tag = Constants::TAG_CHECK_POINT;
    platform::SceneObject& pickUp = runtime.CreateObject("PickUp");
    // The pick-up point carries the checkpoint tag too, so the order inside Setup matters: if the
    // job started before the checkpoints were switched off, its own pick-up would end up hidden.
    pickUp.tag = Constants::TAG_CHECK_POINT;
    pickUp.SetActive(false);
    auto& missions = runtime.CreateObject("JobList").AddComponent<MissionController>();
    missions.missionPack.listOfMissions.resize(2);
    missions.missionPack.listOfMissions[1].missionId = "JOB_PORT";
    missions.missionPack.listOfMissions[1].onMissionStart.listOfObjectsToActivate = {&pickUp};
    // A leftover from an earlier job, which Setup has to clear.
    missions.missionCompleted = true;
    UserProfile::GetInstance().lastMissionId = "JOB_PORT";

    missions.Setup();
    EXPECT_FALSE(stale.ActiveSelf());
    EXPECT_TRUE(pickUp.ActiveSelf());
    EXPECT_FALSE(missions.missionCompleted);
    EXPECT_EQ(MissionController::missionId, "JOB_PORT");
    EXPECT_EQ(missions.missionPack.indexOfMission, 1);
}

TEST_F(MissionRecordsTest, SceneDataFillsTheJobList) {
    const platform::TypeInfo* type = platform::TypeRegistry::Instance().Find("MissionController");
    ASSERT_NE(type, nullptr);
    // The component is made straight from its type entry and belongs to this pointer, with no
    // scene object around it.
    std::unique_ptr<platform::Component> made = type->create();
    platform::FieldContext ctx;
    const auto pack = platform::Json::parse(
        R"({"listOfMissions":[{"missionId":"JOB_PORT","reward":2000,"wrongTruckPenalty":0.25,
             "compatibleTruckType":1}],"indexOfMission":0})");
    ASSERT_TRUE(type->FindField("missionPack")->set(made.get(), pack, ctx)) << ctx.error;
    // A wrong type or an empty list throws here, which fails the test before a bad reference can
    // be read.
    const Mission& job = dynamic_cast<MissionController&>(*made).missionPack.listOfMissions.at(0);
    EXPECT_EQ(job.missionId, "JOB_PORT");
    EXPECT_EQ(job.reward, 2000);
    EXPECT_FLOAT_EQ(job.wrongTruckPenalty, 0.25f);
    EXPECT_EQ(job.compatibleTruckType, VehicleType::brunex);
}

}  // namespace
}  // namespace game
