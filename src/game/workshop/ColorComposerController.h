// The red, green and blue sliders of the custom-paint panel, bound to the paint being edited:
// moving one changes that channel of the paint at once.
#pragma once

#include "PaintMaterial.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

namespace game {

class ColorComposerController : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> sliderRed;
    platform::Ref<platform::Slider> sliderGreen;
    platform::Ref<platform::Slider> sliderBlue;
    PaintMaterial targetMaterial;

    // The sliders listen to no scene binding: each reports itself, which a binding cannot.
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    // Shows the colour's red, green and blue on the sliders without touching the paint.
    void Setup(platform::Color color);
    // The channel named in the slider object's name takes the slider's value.
    void OnValueChanged(const platform::Slider& sender);
};

}  // namespace game
