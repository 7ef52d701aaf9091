// The one way the game asks for advertising: interstitials, rewarded videos offered to the
// player or forced, and the banner. Each request goes to the main network first and to the
// second when the main one has nothing ready. One per run, kept through scene changes.
#pragma once

#include <cstdint>

#include "AdBase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class AdController : public platform::Behaviour {
public:
    platform::Ref<AdBase> mainAdNetwork;
    platform::Ref<AdBase> secondAdNetwork;
    static platform::Ref<AdController> instance;
    // Calls of ShowIncentivized in this run; never reset.
    static std::int32_t ctrlShowIncentivized;

    void Awake() override;
    bool WantsFrameHooks() const override { return false; }

    // Every fourth call (the 3rd, 7th, 11th, ...) asks the player whether to watch a video for
    // the reward, and returns whether it asked. No question without a video ready to play.
    static bool ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted);
    // Plays a rewarded video without asking, when a network has one ready.
    static void ForceIncentivized(OnRewardedCompleted onIncentivizedCompleted);
    static void ShowInterstitial();
    // The game shows no banner of its own accord; these change nothing on screen.
    static void ShowBanner() {}
    static void HideBanner() {}

    // Whether call number `count` of ShowIncentivized is one that offers.
    static bool IsOfferCall(std::int32_t count);

private:
    bool AnyIncentivizedReady() const;
};

}  // namespace game
