// The advertising networks the game runs against: a local stand-in that fills, fails or delays
// each request as it is told (per network, from the command line or the console) and shows its
// ads as full-screen panels and a top banner. Nothing leaves the machine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Behaviour;
class SceneObject;
}  // namespace platform

namespace game {

enum class AdKind { interstitial, rewardedVideo, banner };

// How a network answers its requests: always a fill at once, nothing at all, a failure at once,
// or a fill after some game seconds.
enum class AdFill { ready, empty, fail, slow };

struct AdFillSetting {
    AdFill fill = AdFill::empty;
    double slowSeconds = 0;

    friend bool operator==(const AdFillSetting&, const AdFillSetting&) = default;
};

// What a network tells about one ad; any may be left empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> started;
    std::function<void()> rewarded;  // a video watched to its end, told as it closes
    std::function<void()> closed;
};

// What an adapter sends with a request: the test device a debug build names, else nothing.
struct AdRequest {
    std::string testDevice;
};

class SimulatedAdNetwork {
public:
    SimulatedAdNetwork() = delete;

    static constexpr std::string_view kPrimary = "primary";
    static constexpr std::string_view kZone = "zone";
    static constexpr const char* kVideoPanel = "Ads/AdVideo";
    static constexpr const char* kInterstitialPanel = "Ads/AdInterstitial";
    static constexpr const char* kBannerStrip = "Ads/AdBanner";
    static constexpr const char* kFailureMessage = "No fill: the request failed";

    // The setting of a known network (kPrimary or kZone); anything else reads as a quiet one.
    static AdFillSetting Setting(std::string_view network);
    static void SetAll(AdFillSetting setting);
    // "ready", "empty", "fail" or "slow:SECONDS" (more than 0).
    static std::optional<AdFillSetting> ParseFill(std::string_view text);
    static std::string Describe(AdFillSetting setting);
    // "NETWORK=FILL", as the command line and the console give it; `fault` says what is wrong.
    struct Assignment {
        std::string network;
        AdFillSetting setting;
    };
    static std::optional<Assignment> ParseAssignment(std::string_view text, std::string& fault);
    static void Set(const Assignment& assignment);
    // Parses and sets; returns the fault, or empty.
    static std::string Configure(std::string_view assignment);
    // The request the last load carried, for checking what a build sends.
    static const AdRequest& LastRequest();

    // A load on `host`'s game time, answered as the network's setting says; the answer never
    // comes once `host` is gone.
    static void Load(platform::Behaviour& host, std::string_view network, const AdRequest& request,
                     AdEvents events);
    // Opens a loaded ad's panel under `parent`: the game stands still until it is closed.
    static platform::SceneObject* Show(platform::SceneObject& parent, AdKind kind, AdEvents events);
};

}  // namespace game
