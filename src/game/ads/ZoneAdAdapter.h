// The second advertising network: it serves interstitials and rewarded videos as ads in named
// zones, and has no banners.
#pragma once

#include <optional>
#include <string>

#include "AdBase.h"
#include "AdNetworkIds.h"

namespace game {

class ZoneAdAdapter : public AdBase {
public:
    // A ready ad and the zone it was served in.
    struct ZoneAd {
        std::string zoneId;
    };

    AdNetworkIds android{"lh-zone-app-5e1b", "lh-zone-interstitial-a1", "lh-zone-rewarded-a2", {}};
    AdNetworkIds ios{"lh-zone-app-ios-91f0", "lh-zone-interstitial-i1", "lh-zone-rewarded-i2", {}};

    std::optional<ZoneAd> interstitialAd;
    std::optional<ZoneAd> rewardedAd;

    void Start() override;

    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    bool ShowInterstitial() override;
    bool ShowIncentivized(OnRewardedCompleted onIncentivizedCompleted) override;
    bool IncentivizedReady() const override { return rewardedAd.has_value(); }
    void RequestIncentivized() override { RequestRewarded(); }

    void RequestInterstitial();
    void RequestRewarded();
    // The network's report of an ad ready in a zone.
    void OnAdAvailable(const std::string& zoneId);
    bool IsInterstitialZone(const std::string& zoneId) const;

private:
    void RequestIn(const std::string& zoneId);
    void OnAdClosed(const std::string& zoneId);
    void OnRewardGranted();
};

}  // namespace game
