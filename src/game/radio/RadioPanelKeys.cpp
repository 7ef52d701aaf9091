// Key presses turned into the widgets' own changes, so the radio hears them as taps.
#include "RadioPanelKeys.h"

#include <initializer_list>
#include <string_view>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

bool AnyDown(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (platform::Input::GetKeyDown(key)) return true;
    }
    return false;
}

}  // namespace

void RadioPanelKeys::Update() {
    if (platform::Slider* slider = sliderVolume.Get(); slider && slider->IsInteractable()) {
        if (AnyDown({"Left", "GamepadDpadLeft"})) slider->SetValue(slider->value - volumeStep);
        if (AnyDown({"Right", "GamepadDpadRight"})) slider->SetValue(slider->value + volumeStep);
    }
    if (platform::Toggle* toggle = toggleRadioOnOff.Get(); toggle && AnyDown({"T", "GamepadY"})) {
        toggle->Tap();
    }
}

LONGHAUL_REGISTER_TYPE(RadioPanelKeys) {
    type.Base<platform::Behaviour>()
        .Field("sliderVolume", &RadioPanelKeys::sliderVolume)
        .Field("toggleRadioOnOff", &RadioPanelKeys::toggleRadioOnOff)
        .Field("volumeStep", &RadioPanelKeys::volumeStep);
}

}  // namespace game
