// The pay at the delivery stop: wrong-truck penalty, the summary text, the cash with its
// rounding, one pay per start, and the completion badge kept per job and truck.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "JobScene.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Plays a job from its start to the delivery stop and checks what the player gets out of it. A
// test builds the job list and usually a truck, fills the label pointers it wants to read, then
// calls StartMission and FinishMission. The pay is read back from the shared user profile, and the
// completion badge from the preferences. The last two tests finish no job: they check the texts of
// the job list itself.
class MissionPayTest : public JobScene {
protected:
    // The job list's labels, created on demand.
    platform::Text& Label(const char* name) {
        // A call makes a new object even for a name used before, so a test asks once per label and
        // reads it through the controller's pointer.
        return runtime.CreateObject(name).AddComponent<platform::Text>();
    }
    // Looks the profile up again at each call, so a check after UserProfile::Load reads the loaded
    // state and not an old reference.
    int Cash() { return UserProfile::GetInstance().availableCache; }
};

// Tickets lower only the profit line of the summary, not the cash. In the first case the reward of
// 2000 loses a quarter, 500, and 1500 is paid out, while the profit shown is 1500 - 210 = 1290.
struct PayCase {
    const char* name;
    const char* truck;
    std::optional<float> penaltyShare;
    int reward;
    int tickets;
    int cashGained;
    const char* summary;  // null: not checked
};

TEST_F(MissionPayTest, DeliveryPaysTheRewardLessThePenaltyOfAWrongTruck) {
    // The last two rows fix what gets rounded: the pay, not the penalty. Half of 2501 leaves
    // 1250.5, which goes to the even 1250; rounding the penalty first would have paid 1251. Half
    // of 2503 leaves 1251.5, which goes up to 1252.
    const PayCase cases[] = {
        {"wrong truck", "Pelkan", 0.25f, 2000, 210, 1500,
         "Job complete!\nReward: $2,000.00\nPenalty: $500.00\nSpeeding tickets: $210.00\n"
         "Profit: $1,290.00"},
        {"the truck it was made for", "Brunex", 0.25f, 2000, 210, 2000,
         "Job complete!\nReward: $2,000.00\nPenalty: $0.00\nSpeeding tickets: $210.00\n"
         "Profit: $1,790.00"},
        {"name compared trimmed and in any case", " BRUNEX\t", 0.25f, 2000, 0, 2000, nullptr},
        {"wrong truck without a cargo entry", "Senlow", std::nullopt, 2000, 0, 2000, nullptr},
        {"a half rounds down to even", "Pelkan", 0.5f, 2501, 0, 1250, nullptr},
        {"a half rounds up to even", "Pelkan", 0.5f, 2503, 0, 1252, nullptr},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before anything else in the case, because the profile, preferences and objects set
        // up below belong to the fresh scene.
        NewScene();
        // Starting from 100 shows that the pay is added to the cash and does not replace it.
        UserProfile::GetInstance().availableCache = 100;
        platform::Prefs::SetInt(Constants::KEY_TOTAL_TICKETS_VALUE, c.tickets);
        MissionController& jobs = Missions(c.reward, VehicleType::brunex);
        jobs.textJobCompleted = &Label("TextJobCompleted");
        Truck(c.truck, c.penaltyShare);
        jobs.StartMission();

        jobs.FinishMission();
        EXPECT_EQ(Cash(), 100 + c.cashGained);
        if (c.summary) {
            EXPECT_EQ(jobs.textJobCompleted->text, c.summary);
        }
        EXPECT_TRUE(panelJobCompleted->ActiveSelf());
        // The profile is saved with the pay.
        UserProfile::Load();
        EXPECT_EQ(Cash(), 100 + c.cashGained);
    }
}

// The second finish in a row finds the job already paid and adds nothing. Another start makes it
// payable again, so the total goes from 2000 to 4000.
TEST_F(MissionPayTest, AJobPaysOncePerStart) {
    MissionController& jobs = Missions(2000);
    Truck("Brunex", 0.0f);
    jobs.StartMission();
    jobs.FinishMission();
    jobs.FinishMission();
    EXPECT_EQ(Cash(), 2000);

    jobs.StartMission();
    jobs.FinishMission();
    EXPECT_EQ(Cash(), 4000);
}

TEST_F(MissionPayTest, WithoutATruckOrAControllerTheJobStillPays) {
    MissionController& jobs = Missions(2000);
    runtime.Destroy(controller->Owner());
    // Destroy is deferred, so the flush makes sure the controller is gone before the job starts.
    runtime.FlushDestroys();
    jobs.StartMission();
    jobs.FinishMission();
    EXPECT_EQ(Cash(), 2000);
    // The summary panel is shown through the controller, so it stays hidden although the cash has
    // arrived.
    EXPECT_FALSE(panelJobCompleted->ActiveSelf());
}

TEST_F(MissionPayTest, AWrongTruckWithoutACargoListPaysNoPenalty) {
    MissionController& jobs = Missions(2000, VehicleType::brunex);
    Truck("Pelkan", 0.25f);
    runtime.Destroy(*cargo);
    // One frame carries out the deferred destroy. The penalty share lived in the cargo list, so
    // the wrong truck now earns the full 2000 and not 1500.
    Frames(1);
    jobs.StartMission();
    jobs.FinishMission();
    EXPECT_EQ(Cash(), 2000);
}

TEST_F(MissionPayTest, ADeliveryWithNoJobInTheListPaysNothing) {
    MissionController& jobs = Missions(2000);
    // Emptied after the setup, so both the start and the finish have to cope with a list that has
    // no current job.
    jobs.missionPack.listOfMissions.clear();
    jobs.StartMission();
    jobs.FinishMission();
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(panelJobCompleted->ActiveSelf());
}

TEST_F(MissionPayTest, TheCompletionBadgeBelongsToTheTruckThatDidTheJob) {
    MissionController& jobs = Missions();
    platform::SceneObject& badge = runtime.CreateObject("ImageJobCompleted");
    jobs.imageJobCompleted = &badge;
    Truck("Pelkan", 0.25f);
    // Set before the finish, since the completion flag is stored under a key made of the job id
    // and the vehicle type.
    UserProfile::GetInstance().lastSelectedVehicle = VehicleType::pelkan;
    jobs.StartMission();
    jobs.FinishMission();
    EXPECT_EQ(platform::Prefs::GetInt(Constants::MissionCompletedKey(kJobId, VehicleType::pelkan)),
              1);

    const struct {
        VehicleType selected;
        bool shown;
    } cases[] = {
        {VehicleType::pelkan, true}, {VehicleType::brunex, false}, {VehicleType::pelkan, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.selected));
        UserProfile::GetInstance().lastSelectedVehicle = c.selected;
        // Puts the badge in the opposite state first, so the check passes only if UpdateMessageBox
        // really switched it.
        badge.SetActive(!c.shown);
        jobs.UpdateMessageBox();
        EXPECT_EQ(badge.ActiveSelf(), c.shown);
    }
}

TEST_F(MissionPayTest, TheJobListShowsTheSelectedTruckAndTheJobWithItsReward) {
    AddText(kJobId, "Take the containers to the port for #REWARD#.");
    MissionController& jobs = Missions(2000, VehicleType::brunex);
    jobs.textTruckName = &Label("TextTruckName");
    jobs.textIdialTruckName = &Label("TextIdialTruckName");
    // Old text lets the empty result below prove that the label was cleared and not merely left
    // alone.
    jobs.textIdialTruckName->text = "old";
    jobs.textJobDescription = &Label("TextJobDescription");
    jobs.missionPack.indexOfMission = 1;
    UserProfile::GetInstance().lastSelectedVehicle = VehicleType::pelkan;

    // A truck offering the job may take it; any other is sent for the job's own truck.
    const struct {
        const char* name;
        std::optional<float> entry;
        VehicleType needed;
    } cases[] = {{"offers the job", 0.25f, VehicleType::pelkan},
                 {"does not offer it", std::nullopt, VehicleType::brunex}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Truck("Pelkan", c.entry);
        jobs.UpdateMessageBox();
        EXPECT_EQ(jobs.textTruckName->text, "Selected truck: Pelkan");
        EXPECT_EQ(jobs.textIdialTruckName->text, "");
        EXPECT_EQ(jobs.textJobDescription->text, "Take the containers to the port for $2,000.00.");
        EXPECT_EQ(jobs.compatibleVehicleType, c.needed);
    }
}

TEST_F(MissionPayTest, TheJobListFillsItselfWhenShownAndItsBackButtonHidesIt) {
    MissionController& jobs = Missions();
    jobs.textTruckName = &Label("TextTruckName");
    UserProfile::GetInstance().lastSelectedVehicle = VehicleType::senlow;
    jobs.OnButtonBackClicked();
    EXPECT_FALSE(jobs.Owner().ActiveSelf());
    // Showing the object again is what fills the label; the test never calls UpdateMessageBox
    // itself.
    jobs.Owner().SetActive(true);
    EXPECT_EQ(jobs.textTruckName->text, "Selected truck: Senlow");
}

}  // namespace
}  // namespace game
