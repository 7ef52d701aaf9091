// The main advertising network: separate interstitial, rewarded-video and banner objects. Its
// reward event only raises a flag; the payment runs from the game's own repeating timer.
#pragma once

#include <memory>

#include "AdBase.h"
#include "AdNetworkIds.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class PrimaryAdAdapter : public AdBase {
public:
    static constexpr float kMonitorFirstSeconds = 1.0f;
    static constexpr float kMonitorRepeatSeconds = 0.5f;

    // The network's loaded ad of one kind.
    struct NetworkAd {
        bool loaded = false;
    };

    AdNetworkIds android{"lh-primary-app-7d21", "lh-primary-interstitial-04",
                         "lh-primary-rewarded-11", "lh-primary-banner-02"};
    AdNetworkIds ios{"lh-primary-app-ios-3c90", "lh-primary-interstitial-ios-08",
                     "lh-primary-rewarded-ios-15", "lh-primary-banner-ios-05"};

    platform::Ref<platform::SceneObject> bannerView;
    // A new object per request: an answer for an older one finds it replaced.
    std::shared_ptr<NetworkAd> interstitial;
    NetworkAd rewardBasedVideo;
    bool rewardCompleted = false;

    void Start() override;

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool ShowInterstitial() override;
    bool ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted) override;
    bool IncentivizedReady() const override { return rewardBasedVideo.loaded; }
    void RequestIncentivized() override { RequestRewardBasedVideo(); }

    void RequestRewardBasedVideo();
    void RequestInterstitial();
    // The repeating timer's check of the reward flag.
    void RewardedCompletionMonitor();

private:
    bool monitorStarted_ = false;
    bool bannerRequested_ = false;
};

}  // namespace game
