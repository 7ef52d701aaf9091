// The zone network's requests, its ready ads by zone, and its reward.
#include "ZoneAdAdapter.h"

#include <utility>

#include "SimulatedAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace game {

using platform::Log;

// Keeps at most one ready interstitial and one ready rewarded video, and asks for another after
// each is used. RequestIn sends the request, and its loaded event reaches OnAdAvailable, which
// fills the slot the zone belongs to. Showing empties the slot, and closing the panel requests
// again. A show that finds its slot empty returns false but sends a request, so a later try can
// succeed. The callbacks hold a Ref to the adapter and do nothing once it is gone.
void ZoneAdAdapter::Start() {
    Log::Info("Zone ad network configured with application ", android.applicationId, ", zones ",
              android.interstitialUnit, " and ", android.rewardedUnit, ", orientation all");
    RequestInterstitial();
    RequestRewarded();
}

// The ids of both platforms count as interstitial zones. Callers treat every other id as the
// rewarded zone.
bool ZoneAdAdapter::IsInterstitialZone(const std::string& zoneId) const {
    return zoneId == android.interstitialUnit || zoneId == ios.interstitialUnit;
}

void ZoneAdAdapter::RequestInterstitial() { RequestIn(android.interstitialUnit); }

// The network's own pop-ups before and after a video stay off: the game asks and thanks itself.
void ZoneAdAdapter::RequestRewarded() { RequestIn(android.rewardedUnit); }

// On a ready network the slot is already filled when this returns, because Load answers inside the
// call.
void ZoneAdAdapter::RequestIn(const std::string& zoneId) {
    platform::Ref<ZoneAdAdapter> self = this;
    AdEvents events;
    events.loaded = [self, zoneId] {
        if (self) self->OnAdAvailable(zoneId);
    };
    // A failure is only logged: the slot keeps what it held, and no new request is sent from here.
    events.failedToLoad = [zoneId](const std::string& message) {
        Log::Info("Zone ad request in zone ", zoneId, " failed with message: ", message);
    };
    SimulatedAdNetwork::Load(*this, SimulatedAdNetwork::kZone, {}, std::move(events));
}

// An ad that arrives while its slot is still full replaces the one waiting there.
void ZoneAdAdapter::OnAdAvailable(const std::string& zoneId) {
    Log::Info("Zone ad available in zone ", zoneId, ".");
    (IsInterstitialZone(zoneId) ? interstitialAd : rewardedAd) = ZoneAd{zoneId};
}

void ZoneAdAdapter::OnAdClosed(const std::string& zoneId) {
    Log::Info("Zone ad closed in zone ", zoneId, ".");
    if (IsInterstitialZone(zoneId)) {
        RequestInterstitial();
    } else {
        RequestRewarded();
    }
}

void ZoneAdAdapter::OnRewardGranted() {
    Log::Info("Zone ad reward granted.");
    RequestRewarded();
    RewardPlayer();
}

// A shown ad is used up: kept as ready, the next show would report an ad that is not there.
bool ZoneAdAdapter::ShowInterstitial() {
    if (!interstitialAd) {
        RequestInterstitial();
        return false;
    }
    // Taken out before the panel opens, so code run by the panel's events finds the slot empty
    // unless a new ad has arrived.
    const ZoneAd shown = *std::exchange(interstitialAd, std::nullopt);
    platform::Ref<ZoneAdAdapter> self = this;
    AdEvents events;
    // The zone id is copied into the callback because `shown` ends with this function, while the
    // panel may close much later.
    events.closed = [self, zone = shown.zoneId] {
        if (self) self->OnAdClosed(zone);
    };
    SimulatedAdNetwork::Show(Owner(), AdKind::interstitial, std::move(events));
    return true;
}

bool ZoneAdAdapter::ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted) {
    if (!rewardedAd) {
        RequestRewarded();
        return false;
    }
    const ZoneAd shown = *std::exchange(rewardedAd, std::nullopt);
    // Stored only after the ready check: a refused show leaves the callback of an earlier one in
    // place.
    onRewardedCompleted = std::move(onIncentivizedCompleted);
    platform::Ref<ZoneAdAdapter> self = this;
    AdEvents events;
    events.rewarded = [self] {
        if (self) self->OnRewardGranted();
    };
    events.closed = [self, zone = shown.zoneId] {
        if (self) self->OnAdClosed(zone);
    };
    SimulatedAdNetwork::Show(Owner(), AdKind::rewardedVideo, std::move(events));
    return true;
}

// The unary plus turns the lambda into a plain function pointer; it is needed for
// InterstitialReady because the slot is a field with no method to read it.
LONGHAUL_REGISTER_TYPE(ZoneAdAdapter) {
    type.Base<AdBase>()
        .Operation(
            "InterstitialReady", +[](ZoneAdAdapter& a) { return a.interstitialAd.has_value(); })
        .Operation("RequestInterstitial", &ZoneAdAdapter::RequestInterstitial)
        .Operation("RequestRewarded", &ZoneAdAdapter::RequestRewarded);
}

}  // namespace game
