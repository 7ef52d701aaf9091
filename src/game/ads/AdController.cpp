// The façade's creation, its offer rule and the fallback from the main network to the second.
#include "AdController.h"

#include "PrimaryAdAdapter.h"
#include "ZoneAdAdapter.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialogCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game {

// Static calls reach the one live controller through instance and try its two adapters in order,
// the second only when the first returns false. ShowIncentivized counts its calls and, on an offer
// call with a video ready, asks the player; a yes leads to ForceIncentivized, which does the
// playing. With no live controller a request returns without effect.
platform::Ref<AdController> AdController::instance;
std::int32_t AdController::ctrlShowIncentivized = 0;

void AdController::Awake() {
    instance = this;
    if (platform::Runtime* runtime = platform::Runtime::Current())
        runtime->DontDestroyOnLoad(Owner());
    mainAdNetwork = &Owner().AddComponent<PrimaryAdAdapter>();
    secondAdNetwork = &Owner().AddComponent<ZoneAdAdapter>();
}

bool AdController::IsOfferCall(std::int32_t count) {
    // As unsigned, so the count keeps its rhythm past the largest int instead of overflowing.
    return static_cast<std::uint32_t>(count) % 4u == 3u;
}

bool AdController::AnyIncentivizedReady() const {
    return (mainAdNetwork && mainAdNetwork->IncentivizedReady()) ||
           (secondAdNetwork && secondAdNetwork->IncentivizedReady());
}

bool AdController::ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted) {
    AdController* self = instance.Get();
    // A call made while there is no controller is not counted.
    if (!self) return false;
    // Counted before the test, so the first call is number 1. The addition wraps: after
    // 2147483647, an offer with remainder 3, comes the smallest int, which as unsigned is
    // 2147483648 with remainder 0.
    ctrlShowIncentivized =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(ctrlShowIncentivized) + 1u);
    if (!IsOfferCall(ctrlShowIncentivized)) return false;
    // A "yes" that plays nothing would be a broken promise; the caller's other path runs.
    if (!self->AnyIncentivizedReady()) {
        platform::Log::Info("rewarded video offer left out: no network has a video ready");
        // This offer is used up, and the next comes four calls later; asking both networks now
        // gives a video time to load.
        for (AdBase* network : {self->mainAdNetwork.Get(), self->secondAdNetwork.Get()}) {
            if (network) network->RequestIncentivized();
        }
        return false;
    }
    // The callback travels inside the yes handler, and a no drops it. The networks are tried only
    // once the answer is in, so the true returned below means asked, not played.
    MessageDialogCreator::ShowMessageDialog(
        "", LocalizationManager::GetText("SHOW_INCENTIVIZED"), LocalizationManager::GetText("YES"),
        LocalizationManager::GetText("NO"),
        [callback = std::move(onIncentivizedCompleted)](const MessageDialogData&) {
            ForceIncentivized(callback);
        },
        nullptr, {});
    return true;
}

void AdController::ForceIncentivized(OnRewardedCompleted onIncentivizedCompleted) {
    AdController* self = instance.Get();
    if (!self) return;
    // The callback is passed as a copy, so it is still whole for the second network when this one
    // returns false.
    if (self->mainAdNetwork && self->mainAdNetwork->ShowIncentivized(onIncentivizedCompleted))
        return;
    if (self->secondAdNetwork && self->secondAdNetwork->ShowIncentivized(onIncentivizedCompleted))
        return;
    platform::Log::Info("rewarded video: no network has one ready");
}

void AdController::ShowInterstitial() {
    AdController* self = instance.Get();
    if (!self) return;
    if (self->mainAdNetwork && self->mainAdNetwork->ShowInterstitial()) return;
    if (self->secondAdNetwork && self->secondAdNetwork->ShowInterstitial()) return;
    platform::Log::Info("interstitial: no network has one ready");
}

// The registered operations pass no callback, so a video watched on the main network this way pays
// with the cash notice.
LONGHAUL_REGISTER_TYPE(AdController) {
    type.Base<platform::Behaviour>()
        .Field("mainAdNetwork", &AdController::mainAdNetwork)
        .Field("secondAdNetwork", &AdController::secondAdNetwork)
        .Static("instance", &AdController::instance)
        .Static("ctrlShowIncentivized", &AdController::ctrlShowIncentivized)
        .StaticOperation(
            "ShowIncentivized", +[] { return AdController::ShowIncentivized(nullptr); })
        .StaticOperation(
            "ForceIncentivized", +[] { AdController::ForceIncentivized(nullptr); })
        .StaticOperation("ShowInterstitial", &AdController::ShowInterstitial)
        .StaticOperation("ShowBanner", &AdController::ShowBanner)
        .StaticOperation("HideBanner", &AdController::HideBanner);
}

}  // namespace game
