// The simulated networks' settings, their answers to loads, and their panels.
#include "SimulatedAdNetwork.h"

#include <charconv>
#include <cmath>
#include <map>

#include "AdPanel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {
namespace {

// Answers ad requests from one fill setting per network and opens the panels that stand for the
// ads. ParseFill and ParseAssignment turn text into a setting, Set stores it in this map, and Load
// reads it at the moment of the request, so a change leaves slow answers already waiting as they
// were. Load calls back before it returns for a ready or failing network, stays silent for an
// empty one, and leaves a slow one to a LateAnswer on the host's object. Show does not check that
// a load came first; its callers keep track of that.
std::map<std::string, AdFillSetting, std::less<>>& Settings() {
    // Quiet unless told otherwise: tests and scripts see no ad they did not ask for.
    static std::map<std::string, AdFillSetting, std::less<>> settings{
        {std::string(SimulatedAdNetwork::kPrimary), {}},
        {std::string(SimulatedAdNetwork::kZone), {}},
    };
    return settings;
}

// One request is held for both networks together, so a zone load replaces what a primary load
// sent. Before the first load it is a default request.
AdRequest& LastRequestHeld() {
    static AdRequest request;
    return request;
}

// A slow network's answer, due on game time; it goes with its object like the load it answers.
// (Not a routine: clang 14 cannot build a free coroutine under the address sanitizer.)
class LateAnswer : public platform::Behaviour {
public:
    // A point in game time, not a delay: a load at 12 s under "slow:5" is due at 17.
    double dueAt = 0;
    std::function<void()> answer;

    void Update() override {
        if (platform::Time::GameTime() < dueAt) return;
        // Moved to a local before Destroy, so the call below no longer depends on this component's
        // own member.
        const std::function<void()> due = std::move(answer);
        if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(*this);
        if (due) due();
    }
};

const char* PanelFor(AdKind kind) {
    switch (kind) {
        case AdKind::rewardedVideo: return SimulatedAdNetwork::kVideoPanel;
        case AdKind::interstitial: return SimulatedAdNetwork::kInterstitialPanel;
        case AdKind::banner: return SimulatedAdNetwork::kBannerStrip;
    }
    // Reached only by a value outside the enumeration, as the switch returns for each named kind.
    return SimulatedAdNetwork::kInterstitialPanel;
}

}  // namespace

// The map's transparent comparison finds a string_view without building a string, and find, unlike
// operator[], adds no entry for an unknown name.
AdFillSetting SimulatedAdNetwork::Setting(std::string_view network) {
    const auto found = Settings().find(network);
    return found != Settings().end() ? found->second : AdFillSetting{};
}

void SimulatedAdNetwork::SetAll(AdFillSetting setting) {
    for (auto& [name, held] : Settings()) held = setting;
}

// The words must match exactly, in lower case and without spaces around them; anything else gives
// nullopt.
std::optional<AdFillSetting> SimulatedAdNetwork::ParseFill(std::string_view text) {
    if (text == "ready") return AdFillSetting{AdFill::ready};
    if (text == "empty") return AdFillSetting{AdFill::empty};
    if (text == "fail") return AdFillSetting{AdFill::fail};
    constexpr std::string_view kSlow = "slow:";
    if (!text.starts_with(kSlow)) return std::nullopt;
    const std::string_view number = text.substr(kSlow.size());
    double seconds = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), seconds);
    // The number must take up all the text after the colon: "slow:5" gives 5, "slow:5s" stops
    // short at the s, and "slow:" holds no number. The finite check is needed because from_chars
    // also accepts "inf" and "nan".
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) ||
        seconds <= 0) {
        return std::nullopt;
    }
    return AdFillSetting{AdFill::slow, seconds};
}

std::string SimulatedAdNetwork::Describe(AdFillSetting setting) {
    switch (setting.fill) {
        case AdFill::ready: return "ready";
        case AdFill::empty: return "empty";
        case AdFill::fail: return "fail";
        case AdFill::slow: {
            std::string seconds = std::to_string(setting.slowSeconds);
            // to_string writes six decimals, so 2.5 comes as "2.500000" and is cut to "2.5". With
            // 10 the cut stops at the point, leaving "10.", and the next line drops the point; the
            // zero of the 10 itself is kept.
            seconds.erase(seconds.find_last_not_of('0') + 1);
            if (seconds.back() == '.') seconds.pop_back();
            return "slow:" + seconds;
        }
    }
    return "empty";
}

// Splits at the first equals sign and checks the network before the fill, so a text wrong in both
// is reported for its network. It changes no setting, and leaves `fault` untouched when it
// succeeds.
std::optional<SimulatedAdNetwork::Assignment> SimulatedAdNetwork::ParseAssignment(
    std::string_view text, std::string& fault) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        fault = "expected NETWORK=FILL, e.g. primary=slow:5, not '" + std::string(text) + "'";
        return std::nullopt;
    }
    const std::string_view network = text.substr(0, equals);
    if (!Settings().contains(network)) {
        fault = "unknown ad network '" + std::string(network) + "' (primary or zone)";
        return std::nullopt;
    }
    const std::optional<AdFillSetting> fill = ParseFill(text.substr(equals + 1));
    if (!fill) {
        fault = "unknown fill '" + std::string(text.substr(equals + 1)) +
                "' (ready, empty, fail or slow:SECONDS)";
        return std::nullopt;
    }
    return Assignment{std::string(network), *fill};
}

// An assignment for an unknown network is ignored, so the set of networks stays as Settings()
// built it.
void SimulatedAdNetwork::Set(const Assignment& assignment) {
    const auto held = Settings().find(assignment.network);
    if (held != Settings().end()) held->second = assignment.setting;
}

std::string SimulatedAdNetwork::Configure(std::string_view assignment) {
    std::string fault;
    if (const std::optional<Assignment> parsed = ParseAssignment(assignment, fault)) Set(*parsed);
    return fault;
}

const AdRequest& SimulatedAdNetwork::LastRequest() { return LastRequestHeld(); }

void SimulatedAdNetwork::Load(platform::Behaviour& host, std::string_view network,
                              const AdRequest& request, AdEvents events) {
    // Recorded before the setting is looked at, so the request can be checked even when the
    // network gives no answer.
    LastRequestHeld() = request;
    const AdFillSetting setting = Setting(network);
    switch (setting.fill) {
        case AdFill::ready:
            if (events.loaded) events.loaded();
            return;
        case AdFill::empty: return;
        case AdFill::fail:
            if (events.failedToLoad) events.failedToLoad(kFailureMessage);
            return;
        case AdFill::slow:
            // A slow network has nothing to deliver without a loaded callback, so no component is
            // added. The delay is fixed here, and later setting changes do not move it.
            if (events.loaded) {
                auto& late = host.Owner().AddComponent<LateAnswer>();
                late.dueAt = platform::Time::GameTime() + setting.slowSeconds;
                late.answer = events.loaded;
            }
            return;
    }
}

// Returns null, with no event told, when there is no runtime or the panel cannot be created.
platform::SceneObject* SimulatedAdNetwork::Show(platform::SceneObject& parent, AdKind kind,
                                                AdEvents events) {
    platform::Runtime* runtime = platform::Runtime::Current();
    platform::SceneObject* panel =
        runtime ? runtime->Instantiate(PanelFor(kind), &parent) : nullptr;
    if (!panel) return nullptr;
    if (AdPanel* behaviour = panel->GetComponent<AdPanel>()) {
        // The panel's AdPanel takes over the events from here. A panel without one is told as
        // opened at once, and this function sends none of the other events for it.
        behaviour->SetEvents(std::move(events));
    } else if (events.opened) {
        events.opened();
    }
    return panel;
}

}  // namespace game
