// The controller's questions, fades and scene changes: changing truck for a job, leaving for
// the store or the workshop, refuelling without cash, running out of gas and a long absence.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "DrivingSceneFixture.h"
#include "game/core/Constants.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/core/UserProfile.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ScreenFader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Time.h"
#include "platform/settings/Prefs.h"

namespace game {
namespace {

using platform::AudioSettings;
using platform::Prefs;
using platform::Time;
using Action = ScreenFader::Action;

// Drives the controller through its button handlers and application events, and reads the outcome
// from the dialog, the fader, the settings store and the active scene. Most tests build the scene
// and let the opening fade finish first, so that a later fade can only come from the action under
// test. Dialogs are answered by calling their handlers directly. Tests with a table call NewDrive
// for each case, because the store, the profile and the scene would otherwise carry over.
class GameControllerFlowTest : public DrivingSceneFixture {
protected:
    // Empty until a scene change is asked for; NewDrive clears the store, so a name left by an
    // earlier case is not read here.
    std::string NextScene() const { return Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME); }
    Action Fade() const { return ScreenFader::instance->action; }
    static std::string Text(const char* key) { return LocalizationManager::GetText(key); }
};

TEST_F(GameControllerFlowTest, TheSceneFadesInFromBlackWhenItStarts) {
    // Starts the image fully opaque, so the final alpha of 0 shows that the fade really ran.
    ScreenFader::instance->imageFader->color = {0, 0, 0, 1};
    Build();
    EXPECT_EQ(Fade(), Action::fadeIn);
    ASSERT_TRUE(FadeToEnd());
    EXPECT_EQ(ScreenFader::instance->imageFader->color.a, 0.0f);
}

// Taking a job made for the Brunex while driving the Pelkan.
TEST_F(GameControllerFlowTest, ChangingTruckForAJob) {
    const int price = ListOfTruckInfo::Instance->GetTruckPrice(VehicleType::brunex);
    // The "too dear" case starts with one less than the price, which has to stay a positive amount
    // of cash.
    ASSERT_GT(price, 1);
    struct Case {
        const char* name;
        bool owned;
        int cashOverPrice;  // cash is the Brunex's price plus this
        bool yes;
        bool reloads;
        // Also counted from the price: "bought" starts with price + 250 and ends with price + (250
        // - price), which is 250.
        int cashAfterOverPrice;
    };
    const Case cases[] = {
        {"owned: charges nothing", true, 0, true, true, 0},
        {"bought", false, 250, true, true, 250 - price},
        {"exactly affordable", false, 0, true, true, -price},
        {"too dear: nothing bought", false, -1, true, false, -1},
        {"declined", false, 5000, false, false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDrive();
        SetProfile(VehicleType::pelkan, price + c.cashOverPrice);
        if (c.owned) UserProfile::GetInstance().AddOwnedTruck(VehicleType::brunex);
        Build();
        // The opening fade has to be over, or the fade-out expected after the answer could not be
        // told from it.
        ASSERT_TRUE(FadeToEnd());
        controller->OnButtonGoToJobListClicked();
        // Set directly in place of choosing a job from the list; it differs from the Pelkan in the
        // profile, which is what brings up the question.
        missions->compatibleVehicleType = VehicleType::brunex;

        controller->OnButtonGetTheJobClicked();
        MessageDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textTitle->text, "");
        EXPECT_EQ(dialog->textMessage->text, Text("CHANGE_TRUCK_MESSAGE"));
        EXPECT_EQ(Time::TimeScale(), 0.0f) << "the dialog holds the game";
        if (c.yes) {
            dialog->OnButtonConfirmationTrue();
        } else {
            dialog->OnButtonConfirmationFalse();
        }
        Frames(1);

        const UserProfile& profile = UserProfile::GetInstance();
        EXPECT_EQ(profile.availableCache, price + c.cashAfterOverPrice);
        // The Brunex is owned if it was from the start or if the purchase went through; only the
        // refused and the declined case end without it.
        EXPECT_EQ(profile.OwnsTruck(VehicleType::brunex), c.owned || c.reloads);
        if (c.reloads) {
            EXPECT_EQ(profile.lastSelectedVehicle, VehicleType::brunex);
            // Looks in the stored text, not the live profile, since the reloaded scene has to find
            // the choice there. The Brunex is written as the number 1.
            EXPECT_NE(
                Prefs::GetString(UserProfile::USER_PROFILE_KEY).find("\"lastSelectedVehicle\":1"),
                std::string::npos)
                << "the choice is saved before the scene reloads";
            EXPECT_EQ(NextScene(), Constants::SCENE_GAME_PLAY);
            EXPECT_EQ(Fade(), Action::fadeOut);
        } else {
            EXPECT_EQ(profile.lastSelectedVehicle, VehicleType::pelkan);
            EXPECT_EQ(NextScene(), "");
            // Closing the dialog must not release the pause that the job list set before the
            // dialog opened.
            EXPECT_EQ(Time::TimeScale(), 0.0f) << "the job list stays paused";
            EXPECT_EQ(AudioSettings::volume, 0.0f);
            EXPECT_TRUE(Shown("panelJobList"));
            // Half a second of further ticks, to catch anything that would restart the time later.
            Frames(30);
            EXPECT_EQ(Time::TimeScale(), 0.0f);
        }
    }
}

TEST_F(GameControllerFlowTest, LeavingAsksFirstThenFadesOutAndOpensTheScene) {
    struct Case {
        const char* handler;
        const char* message;
        std::string_view scene;
    };
    const Case cases[] = {
        {"OnButtonGoToStoreClicked", "LEAVE_MISSION_QUESTION", Constants::SCENE_TRUCK_STORE},
        {"OnButtonWorkshopClicked", "LEAVE_MISSION_QUESTION_TO_WORKSHOP",
         Constants::SCENE_WORK_SHOP},
    };
    for (const Case& c : cases) {
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.handler) + (yes ? " yes" : " no"));
            NewDrive();
            Build();
            ASSERT_TRUE(FadeToEnd());
            // Set to the opposite of what is expected after leaving, so the check below shows that
            // leaving clears it.
            AudioSettings::pause = true;

            // The handler is called by name so one table serves both buttons; the result is false
            // if the controller has no handler of that name.
            ASSERT_TRUE(controller->SendMessage(c.handler));
            MessageDialog* dialog = Dialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->textTitle->text, Text("LEAVE_MISSION"));
            EXPECT_EQ(dialog->textMessage->text, Text(c.message));
            if (!yes) {
                dialog->OnButtonConfirmationFalse();
                // A full second of frames, so a fade or scene change that came late after the "no"
                // would show as well.
                Frames(60);
                EXPECT_EQ(Fade(), Action::idle);
                EXPECT_EQ(NextScene(), "");
                EXPECT_EQ(runtime.ActiveSceneName(), Constants::SCENE_GAME_PLAY);
                continue;
            }
            dialog->OnButtonConfirmationTrue();
            EXPECT_EQ(Fade(), Action::fadeOut);
            EXPECT_EQ(NextScene(), "") << "the scene is named once the screen is black";
            Frames(1);
            ASSERT_TRUE(FadeToEnd());
            EXPECT_EQ(NextScene(), c.scene);
            EXPECT_FALSE(AudioSettings::pause);
            EXPECT_FLOAT_EQ(Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
            Frames(2);
            // The loading scene is the active one at this point; the destination is only named in
            // the settings.
            EXPECT_EQ(runtime.ActiveSceneName(), LoadScene::SCENE_NAME);
        }
    }
}

TEST_F(GameControllerFlowTest, RefuelWithoutCashOffersAVideoInsteadOfThePump) {
    SetProfile(VehicleType::brunex, 0);
    Build();
    controller->OnButtonRefuelClicked();
    MessageDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textTitle->text, Text("OUT_OF_GAS"));
    EXPECT_EQ(dialog->textMessage->text, Text("NOT_ENOUGH_MONEY"));
    EXPECT_EQ(dialog->textButtonConfirmationTrue->text, Text("WHATCH_VIDEO"));
    EXPECT_EQ(dialog->textButtonConfirmationFalse->text, Text("NO"));
    dialog->OnButtonConfirmationTrue();
    Frames(2);
    // Accepting the video must neither open the pump panel nor leave a refuel callback waiting on
    // it.
    EXPECT_FALSE(gasPump->Owner().ActiveSelf());
    EXPECT_TRUE(gasPump->onRefuelCompleted.empty());
}

TEST_F(GameControllerFlowTest, AnEmptyTankShowsTheOutOfGasScreenOnce) {
    Build();
    ASSERT_TRUE(FadeToEnd());
    controller->OnOutOfGas();
    EXPECT_EQ(Fade(), Action::fadeOut);
    EXPECT_FALSE(Shown("canvasOutOfGas")) << "the screen shows once it is black";
    // The fuel tick keeps reporting the empty tank every second.
    for (int second = 0; second < 3; ++second) {
        Frames(50);
        controller->OnOutOfGas();
    }
    ASSERT_TRUE(FadeToEnd());
    EXPECT_TRUE(Shown("canvasOutOfGas"));
    EXPECT_TRUE(AudioSettings::pause);
    EXPECT_EQ(Fade(), Action::idle) << "faded in again";

    // Hides the screen and clears the pause, so a second run of the sequence would be visible in
    // the checks below.
    Object("canvasOutOfGas").SetActive(false);
    AudioSettings::pause = false;
    for (int second = 0; second < 3; ++second) {
        controller->OnOutOfGas();
        EXPECT_EQ(Fade(), Action::idle);
        Frames(50);
    }
    EXPECT_FALSE(Shown("canvasOutOfGas"));
    EXPECT_FALSE(AudioSettings::pause);
}

TEST_F(GameControllerFlowTest, ResumingAfterMoreThanAMinuteGoesToTheStoreWithoutAFade) {
    struct Case {
        double awaySeconds;
        bool toStore;
    };
    // The limit is strict: 60.0 seconds stays in the drive and 60.001 goes to the store. 86400 is
    // exactly one day, whose hours, minutes and seconds parts are all zero, so it passes only if
    // the total time is compared.
    const Case cases[] = {
        {0.5, false}, {60.0, false}, {60.001, true}, {61.0, true}, {86400.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        NewDrive();
        Build();
        ASSERT_TRUE(FadeToEnd());
        // Sets the clock to a fixed point so the gap is exactly awaySeconds; real time added to it
        // would push the 60.0 case over the limit.
        Time::SetLocalClock(Time::LocalClock::time_point(std::chrono::hours(480000)));

        runtime.ApplicationPause(true);
        Time::ShiftLocalClock(std::chrono::duration<double>(c.awaySeconds));
        runtime.ApplicationPause(false);

        EXPECT_EQ(NextScene(), c.toStore ? Constants::SCENE_TRUCK_STORE : "");
        EXPECT_EQ(Fade(), Action::idle) << "no fade either way";
        // The destination is stored during the resume call itself, while the change of the active
        // scene is looked for after the next frame.
        Frames(1);
        EXPECT_EQ(runtime.ActiveSceneName(),
                  c.toStore ? LoadScene::SCENE_NAME : Constants::SCENE_GAME_PLAY);
    }
    // The clock is static, so it is set back to the present for the tests that follow.
    Time::SetLocalClock(Time::LocalClock::now());
}

}  // namespace
}  // namespace game
