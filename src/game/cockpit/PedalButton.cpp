// The pedal's ramp on game time, its keys and its reflected fields.
#include "PedalButton.h"

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace game {

void PedalButton::Start() { image = Owner().GetComponent<platform::Image>(); }

bool PedalButton::KeyHeld() const {
    const auto held = [](const std::string& key) {
        return !key.empty() && platform::Input::GetKey(key);
    };
    return held(keycode) || held(alternateKeycode);
}

void PedalButton::Update() {
    if (!platform::Device::IsPhone()) {
        // A mouse on the picture would fight the keys, so the keys alone decide.
        pressing = KeyHeld();
        if (image) image->color = pressing ? kHeldColor : kReleasedColor;
    }
    // Game time, so a paused game leaves the pedal where it is.
    const float dt = platform::Time::DeltaTime();
    const float rate = pressing ? platform::VehicleInputSettings::sensitivity
                                : -platform::VehicleInputSettings::gravity;
    input = std::clamp(input + dt * rate, 0.0f, 1.0f);
}

void PedalButton::OnDisable() {
    pressing = false;
    input = 0.0f;
}

void PedalButton::OnPointerDown(const platform::PointerEventData&) { pressing = true; }

void PedalButton::OnPointerUp(const platform::PointerEventData&) { pressing = false; }

LONGHAUL_REGISTER_TYPE(PedalButton) {
    type.Base<platform::Behaviour>()
        .Field("keycode", &PedalButton::keycode)
        .Field("alternateKeycode", &PedalButton::alternateKeycode)
        .Field("input", &PedalButton::input)
        .Field("pressing", &PedalButton::pressing)
        .Field("image", &PedalButton::image)
        .Operation("OnPress", &PedalButton::OnPress)
        // The handlers read nothing of the event, so the console calls them without one.
        .Operation(
            "OnPointerDown", +[](PedalButton& b) { b.OnPointerDown({}); })
        .Operation(
            "OnPointerUp", +[](PedalButton& b) { b.OnPointerUp({}); });
}

}  // namespace game
