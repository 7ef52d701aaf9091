// The zone's limit from its name, and the limit put in force when the player's truck drives in.
#include "TriggerSpeedLimit.h"

#include <charconv>
#include <cmath>

#include "game/drive/DriveState.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

int TriggerSpeedLimit::LimitFromName(std::string_view name) {
    std::string digits;
    for (std::size_t at = 0; at < name.size();) {
        if (name.substr(at, kNameWord.size()) == kNameWord) {
            at += kNameWord.size();
        } else {
            digits += name[at++];
        }
    }
    int limit = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, limit);
    if (digits.empty() || error != std::errc() || stop != end || limit <= 0) return 0;
    return limit;
}

platform::Text* TriggerSpeedLimit::FindLimitText() {
    // Every zone of the city asks at its start: the scene is walked once, and again only once
    // the text found is gone (a new scene).
    static platform::Ref<platform::Text> found;
    if (found && found->Owner().name == kLimitTextObject) return found.Get();
    found = nullptr;
    const platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return nullptr;
    // The HUD may be hidden behind a panel when the zones start.
    runtime->ForEachLiveObject([](platform::SceneObject& object) {
        if (!found && object.name == kLimitTextObject)
            found = object.GetComponent<platform::Text>();
    });
    return found.Get();
}

std::string TriggerSpeedLimit::LimitText(float limit) {
    return std::to_string(static_cast<long>(std::nearbyint(limit)));
}

void TriggerSpeedLimit::Start() {
    if (auto* renderer = Owner().GetComponent<platform::MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    speedLimit = LimitFromName(Owner().name);
    if (speedLimit == 0) {
        platform::Log::Warning("speed zone '", Owner().name,
                               "': the name gives no limit (Speed and a positive whole number); "
                               "the zone sets none");
    }
    textCurrentSpeedLimit = FindLimitText();
}

void TriggerSpeedLimit::OnTriggerEnter(platform::Collider& other) {
    if (speedLimit <= 0 || !visit_.Enter(other)) return;
    DriveState::speedLimit = static_cast<float>(speedLimit);
    if (textCurrentSpeedLimit) textCurrentSpeedLimit->text = LimitText(DriveState::speedLimit);
}

void TriggerSpeedLimit::OnTriggerExit(platform::Collider& other) { visit_.Exit(other); }

LONGHAUL_REGISTER_TYPE(TriggerSpeedLimit) {
    type.Base<platform::Behaviour>()
        .Field("speedLimit", &TriggerSpeedLimit::speedLimit)
        .Field("textCurrentSpeedLimit", &TriggerSpeedLimit::textCurrentSpeedLimit);
}

}  // namespace game
