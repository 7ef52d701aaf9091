// Key presses turned into the widgets' own changes, so the radio hears them as taps.
#include "RadioPanelKeys.h"

#include "game/ui/AnyKeyDown.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace game {

// Polls the keys once per update and applies them to the widgets, reading the slider's present
// value each time: from 50, a right press with the default step asks for 60. The two blocks are
// independent, so a missing or non-interactable slider does not stop the switch from working.
void RadioPanelKeys::Update() {
    if (platform::Slider* slider = sliderVolume.Get(); slider && slider->IsInteractable()) {
        if (AnyKeyDown({"Left", "GamepadDpadLeft"})) slider->SetValue(slider->value - volumeStep);
        if (AnyKeyDown({"Right", "GamepadDpadRight"})) slider->SetValue(slider->value + volumeStep);
    }
    if (platform::Toggle* toggle = toggleRadioOnOff.Get();
        toggle && AnyKeyDown({"T", "GamepadY"})) {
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
