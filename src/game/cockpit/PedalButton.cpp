// The pedal's ramp on game time, its keys and its reflected fields.
#include "PedalButton.h"

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace game {

bool PedalButton::KeyHeld() const {
    const auto held = [](const std::string& key) {
        return !key.empty() && platform::Input::GetKey(key);
    };
    return held(keycode) || held(alternateKeycode);
}

void PedalButton::Update() {
    // Phones have no keys; a desktop player may hold the key or click the pedal.
    pressing = pointerHeld_ || (platform::Device::IsDesktop() && KeyHeld());
    // Game time, so a paused game leaves the pedal where it is.
    const float dt = platform::Time::DeltaTime();
    const float rate = pressing ? platform::VehicleInputSettings::sensitivity
                                : -platform::VehicleInputSettings::gravity;
    input = std::clamp(input + dt * rate, 0.0f, 1.0f);
}

void PedalButton::OnDisable() {
    pointerHeld_ = pressing = false;
    input = 0.0f;
}

void PedalButton::OnPointerDown(const platform::PointerEventData&) { OnPress(true); }

void PedalButton::OnPointerUp(const platform::PointerEventData&) { OnPress(false); }

LONGHAUL_REGISTER_TYPE(PedalButton) {
    type.Base<platform::Behaviour>()
        .Field("keycode", &PedalButton::keycode)
        .Field("alternateKeycode", &PedalButton::alternateKeycode)
        .Field("input", &PedalButton::input)
        .Field("pressing", &PedalButton::pressing)
        .Operation("OnPress", &PedalButton::OnPress)
        // The handlers read nothing of the event, so the console calls them without one.
        .Operation(
            "OnPointerDown", +[](PedalButton& b) { b.OnPointerDown({}); })
        .Operation(
            "OnPointerUp", +[](PedalButton& b) { b.OnPointerUp({}); });
}

}  // namespace game
