// A speed-limit zone: an invisible volume named "Speed" and its limit, such as Speed60. The
// player's truck entering it puts that limit in force and on the HUD.
#pragma once

#include <string>
#include <string_view>

#include "game/drive/TruckVisit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class TriggerSpeedLimit : public platform::Behaviour {
public:
    static constexpr std::string_view kNameWord = "Speed";
    static constexpr const char* kLimitTextObject = "TextCurrentSpeedLimit";

    int speedLimit = 0;  // km/h, from the zone's name; 0 for a name that gives none
    platform::Ref<platform::Text> textCurrentSpeedLimit;

    // The name with every "Speed" taken out, read as a whole decimal number; 0 when that is not
    // a positive number (the limit divides the fine, so a zone must never set 0).
    static int LimitFromName(std::string_view name);
    // The HUD's limit text of the running scene, shown or hidden; null when it has none.
    static platform::Text* FindLimitText();
    // The limit as the HUD shows it: a whole number of km/h.
    static std::string LimitText(float limit);

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnDisable() override { visit_.Clear(); }
    bool WantsFrameHooks() const override { return false; }

private:
    TruckVisit visit_;
};

}  // namespace game
