// A network's identifiers on one platform: configuration, never secrets.
#pragma once

#include <string>

namespace game {

struct AdNetworkIds {
    std::string applicationId;
    std::string interstitialUnit;  // a unit, or a zone on a zone network
    std::string rewardedUnit;
    std::string bannerUnit;  // empty on a network without banners
};

}  // namespace game
