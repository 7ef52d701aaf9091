// The reward every adapter applies to a watched video.
#include "AdBase.h"

#include <utility>

#include "RewardedVideoCash.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace game {

void AdBase::RewardPlayer() {
    // Taken before it runs: it is run once, whatever it starts.
    const OnRewardedCompleted callback = std::exchange(onRewardedCompleted, nullptr);
    if (callback.Run()) return;
    // The video was watched all the same: a caller gone with its scene leaves the cash notice.
    if (callback)
        platform::Log::Info("rewarded video: its caller is gone; the reward is the cash notice");
    RewardedVideoCash::ShowNotice();
}

LONGHAUL_REGISTER_TYPE(AdBase) {
    type.Base<platform::Behaviour>()
        .Operation("ShowBanner", &AdBase::ShowBanner)
        .Operation("HideBanner", &AdBase::HideBanner)
        .Operation("DestroyBanner", &AdBase::DestroyBanner)
        .Operation("ShowInterstitial", &AdBase::ShowInterstitial)
        .Operation("IncentivizedReady", &AdBase::IncentivizedReady)
        .Operation(
            "ShowIncentivized", +[](AdBase& adapter) { return adapter.ShowIncentivized(nullptr); });
}

}  // namespace game
