// The family of advertising network adapters behind the façade: each shows interstitials,
// rewarded videos and, where its network has them, a banner, and pays for a watched video.
#pragma once

#include "AdCallback.h"
#include "platform/core/Behaviour.h"

namespace game {

class AdBase : public platform::Behaviour {
public:
    OnRewardedCompleted onRewardedCompleted;
    OnRewardedFailed onRewardedFailed;
    OnBannerLoaded onBannerLoaded;
    OnBannerFailed onBannerFailed;
    OnInterstitialFailed onInterstitialFailed;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // True when an ad was ready and is now shown; false when none was (one is then loading).
    virtual bool ShowInterstitial() = 0;
    virtual bool ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted) = 0;
    // Whether a rewarded video is ready to show now.
    virtual bool IncentivizedReady() const = 0;
    virtual void RequestIncentivized() = 0;

    bool WantsFrameHooks() const override { return false; }

protected:
    // A watched video: the caller's callback once, or, with none (or its owner gone), the cash
    // notice.
    void RewardPlayer();
};

}  // namespace game
