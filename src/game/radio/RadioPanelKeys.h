// The radio panel's keys and pad buttons for its switch and slider (its buttons have their
// own shortcuts): arrows or the pad's left and right move the volume, T or Y flips the radio.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Slider;
class Toggle;
}  // namespace platform

namespace game {

class RadioPanelKeys : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> sliderVolume;
    platform::Ref<platform::Toggle> toggleRadioOnOff;
    float volumeStep = 10.0f;  // slider units per press

    void Update() override;
};

}  // namespace game
