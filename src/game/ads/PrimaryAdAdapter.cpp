// The main network's requests, its events with their fixed log lines, and the reward monitor.
#include "PrimaryAdAdapter.h"

#include "AdTestDevice.h"
#include "SimulatedAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

using platform::Log;

// Keeps a rewarded video and an interstitial loading ahead of use, loads a banner on demand, and
// turns the network's events into log lines and state. A show call tests the loaded flag; when it
// is unset, the call starts a request and returns false, which lets the façade try the other
// network. A watched video only sets rewardCompleted; a repeating monitor, started with the first
// video request, later sees it, requests the next video and pays the player.
constexpr const char* kMonitor = "RewardedCompletionMonitor";

void Logged(const char* line) { Log::Info(line); }

// The handler keeps only the pointer, so the line must outlive it; the string literals passed here
// do.
std::function<void(const std::string&)> FailureLogged(const char* line) {
    return [line](const std::string& message) { Log::Info(line, message); };
}

}  // namespace

void PrimaryAdAdapter::Start() {
    Log::Info("Primary ad network initialised with application ", android.applicationId);
    RequestRewardBasedVideo();
    RequestInterstitial();
}

void PrimaryAdAdapter::RequestRewardBasedVideo() {
    // This method runs again for each new video; the flag keeps it to one repeating monitor.
    if (!monitorStarted_) {
        monitorStarted_ = true;
        // The operation is registered below under the same constant, so the two names cannot drift
        // apart.
        InvokeRepeating(kMonitor, kMonitorFirstSeconds, kMonitorRepeatSeconds);
    }
    // Stays false until the loaded event, so ShowIncentivized plays nothing while the request is
    // out.
    rewardBasedVideo.loaded = false;
    // The handlers hold a checked reference: an answer that comes after the adapter is gone is
    // logged and changes nothing.
    platform::Ref<PrimaryAdAdapter> self = this;
    AdEvents events;
    events.loaded = [self] {
        Logged("HandleRewardBasedVideoLoaded event received.");
        if (self) self->rewardBasedVideo.loaded = true;
    };
    events.failedToLoad =
        FailureLogged("HandleRewardBasedVideoFailedToLoad event received with message: ");
    SimulatedAdNetwork::Load(*this, SimulatedAdNetwork::kPrimary, AdTestDevice::Request(),
                             std::move(events));
}

void PrimaryAdAdapter::RequestInterstitial() {
    // Each request gets its own object, which the handler holds weakly. A late answer to a
    // replaced request finds its object gone and cannot mark the new one as loaded.
    interstitial = std::make_shared<NetworkAd>();
    std::weak_ptr<NetworkAd> requested = interstitial;
    AdEvents events;
    events.loaded = [requested] {
        Logged("HandleInterstitialLoaded event received.");
        if (auto ad = requested.lock()) ad->loaded = true;
    };
    events.failedToLoad =
        FailureLogged("HandleInterstitialFailedToLoad event received with message: ");
    SimulatedAdNetwork::Load(*this, SimulatedAdNetwork::kPrimary, AdTestDevice::Request(),
                             std::move(events));
}

bool PrimaryAdAdapter::ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted) {
    if (!rewardBasedVideo.loaded) {
        RequestRewardBasedVideo();
        return false;
    }
    // Stored only when a video will play: a false return above leaves the earlier callback in
    // place.
    onRewardedCompleted = std::move(onIncentivizedCompleted);
    // The shared object has played its video; the next one comes with the next request.
    rewardBasedVideo.loaded = false;
    platform::Ref<PrimaryAdAdapter> self = this;
    AdEvents events;
    events.opened = [] { Logged("HandleRewardBasedVideoOpened event received."); };
    events.started = [] { Logged("HandleRewardBasedVideoStarted event received."); };
    events.rewarded = [self] {
        Logged("HandleRewardBasedVideoRewarded event received.");
        // Only a flag is set, because this runs inside the panel's closing; the caller's callback
        // waits for the monitor's next turn.
        if (self) self->rewardCompleted = true;
    };
    events.closed = [] { Logged("HandleRewardBasedVideoClosed event received."); };
    SimulatedAdNetwork::Show(Owner(), AdKind::rewardedVideo, std::move(events));
    return true;
}

void PrimaryAdAdapter::RewardedCompletionMonitor() {
    if (!rewardCompleted) return;
    // Cleared before anything else runs, so one watched video pays once.
    rewardCompleted = false;
    // The request goes out before the reward, so the next video is under way whatever the callback
    // starts.
    RequestRewardBasedVideo();
    RewardPlayer();
}

bool PrimaryAdAdapter::ShowInterstitial() {
    if (!interstitial || !interstitial->loaded) {
        RequestInterstitial();
        return false;
    }
    AdEvents events;
    events.opened = [] { Logged("HandleInterstitialOpened event received."); };
    events.closed = [] { Logged("HandleInterstitialClosed event received."); };
    SimulatedAdNetwork::Show(Owner(), AdKind::interstitial, std::move(events));
    // The panel on screen does not use the interstitial object, so it can be replaced at once and
    // the next ad loads behind the one shown.
    RequestInterstitial();
    return true;
}

void PrimaryAdAdapter::ShowBanner() {
    if (bannerView) {
        bannerView->SetActive(true);
        return;
    }
    // One request at a time: further calls before the answer would otherwise each load a banner.
    if (bannerRequested_) return;
    bannerRequested_ = true;
    platform::Ref<PrimaryAdAdapter> self = this;
    AdEvents events;
    events.loaded = [self] {
        Logged("HandleAdLoaded event received.");
        if (!self) return;
        // Cleared on success and on failure alike, so after a failure a later ShowBanner asks
        // again.
        self->bannerRequested_ = false;
        self->bannerView = SimulatedAdNetwork::Show(self->Owner(), AdKind::banner, {});
        self->onBannerLoaded.Run();
    };
    events.failedToLoad = [self](const std::string& message) {
        Log::Info("HandleAdFailedToLoad event received with message: ", message);
        if (!self) return;
        self->bannerRequested_ = false;
        self->onBannerFailed.Run();
    };
    SimulatedAdNetwork::Load(*this, SimulatedAdNetwork::kPrimary, AdTestDevice::Request(),
                             std::move(events));
}

void PrimaryAdAdapter::HideBanner() {
    if (bannerView) bannerView->SetActive(false);
}

void PrimaryAdAdapter::DestroyBanner() {
    if (platform::SceneObject* banner = bannerView.Get()) {
        if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(*banner);
    }
    // With the reference empty, the next ShowBanner loads a new banner instead of reactivating
    // this one.
    bannerView = nullptr;
}

LONGHAUL_REGISTER_TYPE(PrimaryAdAdapter) {
    type.Base<AdBase>()
        .Field("bannerView", &PrimaryAdAdapter::bannerView)
        .Field("rewardCompleted", &PrimaryAdAdapter::rewardCompleted)
        .Operation(
            "InterstitialLoaded",
            +[](PrimaryAdAdapter& a) { return a.interstitial && a.interstitial->loaded; })
        .Operation("RequestRewardBasedVideo", &PrimaryAdAdapter::RequestRewardBasedVideo)
        .Operation("RequestInterstitial", &PrimaryAdAdapter::RequestInterstitial)
        .Operation(kMonitor, &PrimaryAdAdapter::RewardedCompletionMonitor);
}

}  // namespace game
