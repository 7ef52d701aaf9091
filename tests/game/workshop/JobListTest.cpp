// The workshop's job list: paging round both ends, the page kept when the panel reopens, the
// truck copy's reward in the culture's money form, the completion badge of this truck, and
// the choice that stores the job and opens the driving scene.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/missions/TruckCargoController.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LocalizationManager.h"
#include "platform/culture/CultureFormat.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// Drives the workshop's job panel through its button handlers and checks the page, texts, badge
// and stored choice. SetUp opens the garage with an orvito and adds one text for each of three
// jobs, each with a reward placeholder. OpenList presses the drive button and runs a frame, after
// which Shown tells which job the panel holds. Each test opens the list itself, so it can first
// change the texts, the stored completions or the truck's jobs.
class JobListTest : public WorkshopFixture {
protected:
    void SetUp() override {
        Open(VehicleType::orvito);
        AddText("JOB_A", "Take bricks. Pays #REWARD#.");
        AddText("JOB_B", "Take sand for #REWARD#.");
        AddText("JOB_C", "Take steel for #REWARD#.");
    }
    // The key is the job's id, by which the panel finds its description. The localization instance
    // must already exist, which is why SetUp calls Open first.
    void AddText(std::string key, std::string text) {
        LocalizationManager::instance->listOfTextNod.list.push_back(
            {std::move(key), std::move(text)});
    }
    void OpenList() {
        workshop->OnButtonDriveClicked();
        Frames(1);
    }
    const std::string& Shown() const { return jobs->mission.missionId; }
};

// From JOB_A, previous wraps to JOB_C and then steps to JOB_B. Next goes back to JOB_C, wraps to
// JOB_A and ends on JOB_B, so both ends are crossed.
TEST_F(JobListTest, PagingGoesRoundBothEnds) {
    OpenList();
    ASSERT_EQ(Shown(), "JOB_A");
    const struct {
        void (*press)(PanelSelectMission&);
        const char* shown;
    } steps[] = {
        {[](PanelSelectMission& p) { p.OnButtonPreviousClicked(); }, "JOB_C"},
        {[](PanelSelectMission& p) { p.OnButtonPreviousClicked(); }, "JOB_B"},
        {[](PanelSelectMission& p) { p.OnButtonNextClicked(); }, "JOB_C"},
        {[](PanelSelectMission& p) { p.OnButtonNextClicked(); }, "JOB_A"},
        {[](PanelSelectMission& p) { p.OnButtonNextClicked(); }, "JOB_B"},
    };
    for (const auto& step : steps) {
        step.press(*jobs);
        EXPECT_EQ(Shown(), step.shown);
    }
}

// Two presses of next lead from JOB_A to JOB_C, and back closes the panel. The reopened panel must
// show JOB_C with its own reward filled in, not just remember the id.
TEST_F(JobListTest, ReopeningShowsTheJobShownLast) {
    OpenList();
    jobs->OnButtonNextClicked();
    jobs->OnButtonNextClicked();
    jobs->OnButtonBackClicked();
    EXPECT_FALSE(jobs->Owner().ActiveSelf());
    OpenList();
    EXPECT_EQ(Shown(), "JOB_C");
    EXPECT_EQ(jobs->textJobDescription->text, "Take steel for $3,006.00.");
}

TEST_F(JobListTest, TheTextsShowTheTruckAndTheTruckCopysRewardInTheCulturesMoney) {
    struct Case {
        const char* culture;
        const char* description;
    };
    // The same reward of 1006 is written in two ways: en-US has a comma for thousands and a point
    // for decimals, pt-BR the reverse, with a no-break space after the currency sign.
    for (const Case c : {Case{"en-US", "Take bricks. Pays $1,006.00."},
                         Case{"pt-BR", "Take bricks. Pays R$\u00a01.006,00."}}) {
        SCOPED_TRACE(c.culture);
        platform::CultureFormat::SetCultureOverride(c.culture);
        // Closing the panel makes OpenList open it again, so its texts are built under the culture
        // just set.
        jobs->Owner().SetActive(false);
        OpenList();
        EXPECT_EQ(jobs->textJobDescription->text, c.description);
        EXPECT_EQ(jobs->textIdialTruckName->text,
                  LocalizationManager::GetText("SELECTED_TRUCK") + "Orvito");
    }
}

// A completion is stored under job and truck type together. JOB_B was done with the orvito and
// shows the badge; JOB_C was done with a pelkan, so this truck's page shows none.
TEST_F(JobListTest, TheBadgeShowsAJobDoneWithThisTruckOnly) {
    platform::Prefs::SetInt(Constants::MissionCompletedKey("JOB_B", VehicleType::orvito), 1);
    platform::Prefs::SetInt(Constants::MissionCompletedKey("JOB_C", VehicleType::pelkan), 1);
    OpenList();
    const struct {
        const char* job;
        bool badge;
    } pages[] = {{"JOB_A", false}, {"JOB_B", true}, {"JOB_C", false}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.job);
        EXPECT_EQ(Shown(), page.job);
        EXPECT_EQ(badge->ActiveSelf(), page.badge);
        // The press after the last page only wraps round to JOB_A, and nothing is checked after
        // it.
        jobs->OnButtonNextClicked();
    }
}

// One press of next moves to JOB_B, so the stored id must come from the page shown and not from
// the first job.
TEST_F(JobListTest, ChoosingAJobStoresItAndOpensTheDrivingScene) {
    OpenList();
    jobs->OnButtonNextClicked();
    jobs->OnButtoSelectMissionClicked();
    EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME), "GameScene");
    // Saved, not only set: a fresh load of the stored profile has it.
    UserProfile::ResetForTests();
    EXPECT_EQ(UserProfile::GetInstance().lastMissionId, "JOB_B");
}

TEST_F(JobListTest, ATruckWithoutJobsShowsAnEmptyPageThatCannotBeChosen) {
    // Truck 6 is the orvito that SetUp selected. Its jobs are removed before the panel opens, so
    // the panel meets an empty list from the start.
    Truck(6).GetComponent<TruckCargoController>()->listOfMissions.clear();
    OpenList();
    // Paging with no jobs has no page to wrap to; it must leave the text empty and the badge
    // hidden. The select press after it must not set a next scene.
    jobs->OnButtonNextClicked();
    EXPECT_EQ(jobs->textJobDescription->text, "");
    EXPECT_FALSE(badge->ActiveSelf());
    jobs->OnButtoSelectMissionClicked();
    EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME), "");
}

}  // namespace
}  // namespace game::test
