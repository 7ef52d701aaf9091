// The façade: the offer's rhythm, the fallback from the main network to the second, forced
// videos, the cash notice and when it pays, and callbacks whose caller has gone.
#include <gtest/gtest.h>

#include <string>

#include "AdFixture.h"
#include "game/ads/RewardedVideoCash.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace game::test {
namespace {

bool Logged(const std::string& line) {
    for (const auto& entry : platform::Log::Lines()) {
        if (entry.text == line) return true;
    }
    return false;
}

class AdControllerTest : public AdFixture {};

TEST_F(AdControllerTest, TheOfferComesOnTheThirdCallAndEveryFourthAfter) {
    StartAds();
    for (int call = 1; call <= 12; ++call) {
        SCOPED_TRACE(call);
        const bool offerCall = call == 3 || call == 7 || call == 11;
        EXPECT_EQ(AdController::ShowIncentivized(nullptr), offerCall);
        EXPECT_EQ(AdController::ctrlShowIncentivized, call);
        MessageDialog* dialog = Dialog();
        ASSERT_EQ(dialog != nullptr, offerCall);
        if (!offerCall) continue;
        EXPECT_EQ(dialog->textTitle->text, "");
        EXPECT_EQ(dialog->textMessage->text, LocalizationManager::GetText("SHOW_INCENTIVIZED"));
        EXPECT_EQ(dialog->textButtonConfirmationTrue->text, LocalizationManager::GetText("YES"));
        EXPECT_EQ(dialog->textButtonConfirmationFalse->text, LocalizationManager::GetText("NO"));
        Answer("false");
        EXPECT_EQ(Panel(), nullptr) << "NO plays nothing";
    }
}

TEST_F(AdControllerTest, WithoutTheFacadeNothingIsCountedOrShown) {
    runtime.NewScene("NoAds");
    ASSERT_FALSE(AdController::instance);
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(AdController::ShowIncentivized(nullptr));
    AdController::ForceIncentivized(nullptr);
    AdController::ShowInterstitial();
    EXPECT_EQ(AdController::ctrlShowIncentivized, 0);
    EXPECT_EQ(Dialog(), nullptr);
}

// Counting the calls never asks a question no network can keep: the caller's other path runs.
TEST_F(AdControllerTest, AnOfferCallWithNoVideoReadyAsksNothing) {
    StartAds(AdFill::empty, AdFill::fail);
    AdController::ctrlShowIncentivized = 2;
    EXPECT_FALSE(AdController::ShowIncentivized(nullptr));
    EXPECT_EQ(AdController::ctrlShowIncentivized, 3);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(AdControllerTest, YesPlaysTheVideoAndItsCallbackPaysOnce) {
    StartAds();
    AdController::ctrlShowIncentivized = 2;
    const int before = Cash();
    int paid = 0;
    ASSERT_TRUE(AdController::ShowIncentivized([&paid] { ++paid; }));
    Answer("true");
    ASSERT_TRUE(WatchVideo());
    RunMonitor();
    RunMonitor();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Dialog(), nullptr) << "a callback's reward has no notice";
    EXPECT_EQ(Cash(), before);
}

struct FallbackCase {
    const char* name;
    AdFill primary, zone;
    enum class Shows { primary, zone, none } shows;
};

const FallbackCase kFallbacks[] = {
    {"main ready", AdFill::ready, AdFill::ready, FallbackCase::Shows::primary},
    {"main empty, second ready", AdFill::empty, AdFill::ready, FallbackCase::Shows::zone},
    {"main failing, second ready", AdFill::fail, AdFill::ready, FallbackCase::Shows::zone},
    {"both empty", AdFill::empty, AdFill::empty, FallbackCase::Shows::none},
    {"both failing", AdFill::fail, AdFill::fail, FallbackCase::Shows::none},
};

class AdFallbackTest : public AdFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(AdFallbackTest, AForcedVideoPlaysOnTheFirstNetworkWithOneAndPaysItsCallback) {
    const FallbackCase& c = GetParam();
    StartAds(c.primary, c.zone);
    int paid = 0;
    AdController::ForceIncentivized([&paid] { ++paid; });
    EXPECT_EQ(static_cast<bool>(Primary().onRewardedCompleted),
              c.shows == FallbackCase::Shows::primary);
    EXPECT_EQ(static_cast<bool>(Zone().onRewardedCompleted), c.shows == FallbackCase::Shows::zone);
    EXPECT_EQ(WatchVideo(), c.shows != FallbackCase::Shows::none);
    RunMonitor();
    EXPECT_EQ(paid, c.shows == FallbackCase::Shows::none ? 0 : 1);
}

TEST_P(AdFallbackTest, AnInterstitialShowsFromTheFirstNetworkWithOne) {
    const FallbackCase& c = GetParam();
    StartAds(c.primary, c.zone);
    AdController::ShowInterstitial();
    EXPECT_EQ(Panel() != nullptr, c.shows != FallbackCase::Shows::none);
    EXPECT_EQ(Logged("HandleInterstitialOpened event received."),
              c.shows == FallbackCase::Shows::primary);
    if (c.zone == AdFill::ready) {
        EXPECT_EQ(!Zone().interstitialAd, c.shows == FallbackCase::Shows::zone);
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, AdFallbackTest, ::testing::ValuesIn(kFallbacks),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// Either network's video, forced without a callback: the notice, and the cash only on its OK.
TEST_F(AdControllerTest, TheCashNoticePaysOnlyWhenItsOkIsPressed) {
    const struct {
        const char* network;
        AdFill primary;
    } cases[] = {{"main", AdFill::ready}, {"second", AdFill::empty}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        TearDown();
        SetUp();
        StartAds(c.primary, AdFill::ready);
        const int before = Cash();
        AdController::ForceIncentivized(nullptr);
        ASSERT_TRUE(WatchVideo());
        RunMonitor();
        MessageDialog* notice = Dialog();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->textMessage->text,
                  LocalizationManager::GetText("CONGRATULATIONS") + " +$250.00");
        EXPECT_EQ(notice->textButtonOk->text, LocalizationManager::GetText("OK"));
        EXPECT_TRUE(notice->buttonOk->Owner().ActiveInHierarchy());
        EXPECT_FALSE(notice->buttonConfirmationTrue->Owner().ActiveInHierarchy());
        RunMonitor();
        EXPECT_EQ(Cash(), before) << "nothing before OK";
        Answer("ok");
        EXPECT_EQ(Cash(), before + RewardedVideoCash::kAmount);
        const std::string saved =
            "\"availableCache\":" + std::to_string(before + RewardedVideoCash::kAmount);
        EXPECT_NE(store.GetString(UserProfile::USER_PROFILE_KEY).find(saved), std::string::npos);
        // Dismantled between cases: the next boot makes a façade of its own.
        runtime.Destroy(AdController::instance->Owner());
        runtime.FlushDestroys();
    }
}

// The main network's reward raises a flag; however often the monitor looks before the notice
// is answered, it is one notice and one payment.
TEST_F(AdControllerTest, OneRewardIsOneNoticeHoweverOftenTheMonitorRuns) {
    StartAds();
    const int before = Cash();
    AdController::ForceIncentivized(nullptr);
    ASSERT_TRUE(WatchVideo());
    ASSERT_TRUE(Primary().rewardCompleted);
    for (int run = 0; run < 4; ++run) Primary().RewardedCompletionMonitor();
    EXPECT_EQ(runtime.FindObjectsOfType<MessageDialog>().size(), 1u);
    Answer("ok");
    RunMonitor();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Cash(), before + RewardedVideoCash::kAmount);
}

// A video closed early earns nothing, and its callback waits for the next show to replace it.
TEST_F(AdControllerTest, ClosingBeforeTheEndEarnsNothing) {
    StartAds();
    int paid = 0;
    AdController::ForceIncentivized([&paid] { ++paid; });
    Frames(30);
    AdPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->Remaining(), 0.0f);
    panel->OnButtonCloseClicked();
    Frames(1);
    ASSERT_EQ(Panel(), panel) << "the close button waits for the countdown";
    panel->OnButtonSkipClicked();
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    RunMonitor();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(Primary().onRewardedCompleted);
}

// The façade outlives the scene that asked: the drive's or the store's callback must not run
// into an object that went with it. The video was watched, so the cash notice pays instead.
TEST_F(AdControllerTest, ACallbackWhoseCallerWentWithItsSceneIsSkipped) {
    const AdFill cases[] = {AdFill::ready, AdFill::empty};  // main network, then the second
    for (const AdFill primary : cases) {
        SCOPED_TRACE(primary == AdFill::ready ? "main" : "second");
        TearDown();
        SetUp();
        StartAds(primary, AdFill::ready);
        platform::SceneObject& caller = runtime.CreateObject("Caller");
        int ran = 0;
        AdController::ForceIncentivized({caller, [&ran] { ++ran; }});
        Frames(1);
        runtime.NewScene("Next");
        ASSERT_TRUE(WatchVideo());
        RunMonitor();
        EXPECT_EQ(ran, 0);
        ASSERT_NE(Dialog(), nullptr);
        const int before = Cash();
        Answer("ok");
        EXPECT_EQ(Cash(), before + RewardedVideoCash::kAmount);
        runtime.Destroy(AdController::instance->Owner());
        runtime.FlushDestroys();
    }
}

// The panel holds the game still and gives back the scale it found once the dialog that
// opened it had closed.
TEST_F(AdControllerTest, TheGameStandsStillWhileAnAdIsUp) {
    StartAds();
    AdController::ctrlShowIncentivized = 2;
    ASSERT_TRUE(AdController::ShowIncentivized(nullptr));
    Answer("true");
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(WatchVideo());
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
}

}  // namespace
}  // namespace game::test
