// The two networks' adapters: a shown ad is used up, slow and failing networks, and the lines
// each network event leaves in the log.
#include <gtest/gtest.h>

#include <string>

#include "AdFixture.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

// Drives the two adapters through the booted façade or directly, and checks what they leave
// behind: ready flags, an open panel, a banner object and log lines. A test sets each network's
// fill through StartAds, which also runs the first requests, then shows an ad and closes or
// watches it. The fills belong to the simulated network, not to an adapter, so a test can change
// them while an ad is already loaded. Time moves only when a test runs frames.
bool Logged(const std::string& line) {
    for (const auto& entry : platform::Log::Lines()) {
        if (entry.text == line) return true;
    }
    return false;
}

class AdapterTest : public AdFixture {
protected:
    // Changes only what later requests get: an ad that was loaded before the call can still be
    // shown after it.
    static void Quiet(std::string_view network) {
        SimulatedAdNetwork::Set({std::string(network), {AdFill::empty}});
    }
    // Skips the open ad without watching it. The first frame lets the panel start and the last
    // lets its closing take effect; with no panel open it just runs the two frames.
    void CloseAd() {
        Frames(1);
        if (AdPanel* panel = Panel()) panel->OnButtonSkipClicked();
        Frames(1);
    }
};

// Once its ad has played the second network has none until it serves another: reporting the
// old one as ready would promise a show with nothing to show, and the caller's other path (the
// interstitial after a missing offer, a fallback) would never run.
TEST_F(AdapterTest, TheSecondNetworkHasNothingReadyOnceItsAdHasPlayed) {
    const struct {
        const char* kind;
        bool (*show)(ZoneAdAdapter&);
        bool (*ready)(ZoneAdAdapter&);
    } cases[] = {
        {"interstitial", [](ZoneAdAdapter& z) { return z.ShowInterstitial(); },
         [](ZoneAdAdapter& z) { return z.interstitialAd.has_value(); }},
        {"video", [](ZoneAdAdapter& z) { return z.ShowIncentivized(nullptr); },
         [](ZoneAdAdapter& z) { return z.IncentivizedReady(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case boots again from clean settings, a fresh profile and an offer counter at zero,
        // so the interstitial used up in the first case cannot affect the video in the second.
        TearDown();
        SetUp();
        StartAds(AdFill::empty, AdFill::ready);
        ASSERT_TRUE(c.ready(Zone()));
        // The order matters: the ad must load before the network goes quiet, and the network must
        // be quiet before the show, or a replacement could arrive and hide a used ad still
        // reported as ready.
        Quiet(SimulatedAdNetwork::kZone);
        ASSERT_TRUE(c.show(Zone()));
        EXPECT_FALSE(c.ready(Zone()));
        CloseAd();
        EXPECT_FALSE(c.show(Zone())) << "nothing was served since";
        EXPECT_EQ(Panel(), nullptr);
        // The façade outlives its scene, so it is destroyed here and flushed at once; the next
        // case then finds only its own adapters.
        runtime.Destroy(AdController::instance->Owner());
        runtime.FlushDestroys();
    }
}

TEST_F(AdapterTest, TheSecondNetworksUsedUpVideoLetsTheDriveFallBackToTheInterstitial) {
    StartAds(AdFill::empty, AdFill::ready);
    AdController::ForceIncentivized(nullptr);
    Quiet(SimulatedAdNetwork::kZone);
    CloseAd();
    // The next call is the third, on which an offer is due, so a false result comes from the
    // missing video and not from the offer's rhythm.
    AdController::ctrlShowIncentivized = 2;
    EXPECT_FALSE(AdController::ShowIncentivized(nullptr)) << "no offer without a video";
    AdController::ShowInterstitial();
    EXPECT_NE(Panel(), nullptr) << "the zone's interstitial, still unused";
}

TEST_F(AdapterTest, ASlowNetworkIsReadyOnlyAfterItsGameSeconds) {
    StartAds({AdFill::slow, 3.0}, {AdFill::empty});
    EXPECT_FALSE(Primary().IncentivizedReady());
    // The second network is empty too, so no fallback can open a panel while the main one is still
    // loading.
    AdController::ForceIncentivized(nullptr);
    EXPECT_EQ(Panel(), nullptr);
    // 3 game seconds at the running scale of 1.2: 150 frames.
    Frames(140);
    EXPECT_FALSE(Primary().IncentivizedReady());
    // The 140 frames make 2.8 game seconds and these 15 bring it to 3.1, so the load falls between
    // the two checks with a few frames to spare on either side.
    Frames(15);
    EXPECT_TRUE(Primary().IncentivizedReady());
    AdController::ForceIncentivized(nullptr);
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(AdapterTest, AFailingNetworkLogsItsMessageAndStaysEmpty) {
    StartAds(AdFill::fail, AdFill::fail);
    const std::string message = SimulatedAdNetwork::kFailureMessage;
    EXPECT_TRUE(
        Logged("HandleRewardBasedVideoFailedToLoad event received with message: " + message));
    EXPECT_TRUE(Logged("HandleInterstitialFailedToLoad event received with message: " + message));
    EXPECT_FALSE(Primary().IncentivizedReady());
    EXPECT_FALSE(Zone().IncentivizedReady());
    Primary().ShowBanner();
    EXPECT_TRUE(Logged("HandleAdFailedToLoad event received with message: " + message));
    EXPECT_FALSE(Primary().bannerView);
}

TEST_F(AdapterTest, EveryEventOfTheMainNetworkLeavesItsLine) {
    StartAds(AdFill::ready, AdFill::empty);
    EXPECT_TRUE(Logged("HandleRewardBasedVideoLoaded event received."));
    EXPECT_TRUE(Logged("HandleInterstitialLoaded event received."));
    AdController::ForceIncentivized(nullptr);
    // Watched to the end and not skipped, because a video closed early earns no reward.
    ASSERT_TRUE(WatchVideo());
    for (const char* line : {"HandleRewardBasedVideoOpened event received.",
                             "HandleRewardBasedVideoStarted event received.",
                             "HandleRewardBasedVideoRewarded event received.",
                             "HandleRewardBasedVideoClosed event received."}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(AdapterTest, TheMainNetworksBannerShowsHidesAndGoes) {
    int loaded = 0;
    StartAds(AdFill::ready, AdFill::ready);
    // Set before the banner is asked for: a ready network reports the load inside ShowBanner, as
    // the count is already 1 with no frame run in between.
    Primary().onBannerLoaded = AdCallback([&loaded] { ++loaded; });
    Primary().ShowBanner();
    ASSERT_TRUE(Primary().bannerView);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Logged("HandleAdLoaded event received."));
    EXPECT_EQ(Panel(), nullptr) << "a banner is no full-screen ad";
    Primary().HideBanner();
    // Hiding keeps the banner object and only switches it off, which is why showing it again needs
    // no second load; DestroyBanner is what empties the handle.
    EXPECT_FALSE(Primary().bannerView->ActiveSelf());
    Primary().ShowBanner();
    EXPECT_TRUE(Primary().bannerView->ActiveSelf());
    EXPECT_EQ(loaded, 1) << "one banner, shown again";
    Primary().DestroyBanner();
    EXPECT_FALSE(Primary().bannerView);
}

}  // namespace
}  // namespace game::test
