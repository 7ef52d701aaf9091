// Slider values into one channel of the edited paint, and the paint's colour onto the sliders.
#include "ColorComposerController.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void ColorComposerController::Start() {
    const platform::Ref<ColorComposerController> self(this);
    for (const platform::Ref<platform::Slider>& slider : {sliderRed, sliderGreen, sliderBlue}) {
        if (!slider) continue;
        // The slider is captured along with self so that OnValueChanged learns which one moved;
        // the reported number is ignored, as the value is read from the slider.
        slider->onValueChanged.AddListener([self, slider](float) {
            if (self && slider) self->OnValueChanged(*slider);
        });
    }
}

void ColorComposerController::Setup(platform::Color color) {
    // The false keeps the slider from reporting the change, which would write the value back into
    // the paint.
    if (sliderRed) sliderRed->SetValue(color.r, false);
    if (sliderGreen) sliderGreen->SetValue(color.g, false);
    if (sliderBlue) sliderBlue->SetValue(color.b, false);
}

void ColorComposerController::OnValueChanged(const platform::Slider& sender) {
    if (!targetMaterial.IsSet()) return;
    // The present colour is read first, so the other two channels and the alpha stay as they were.
    platform::Color color = targetMaterial.GetColor();
    const std::string& name = sender.Owner().name;
    // The match is case-sensitive and on the scene object's name, so renaming a slider's object
    // can cut it off from its channel; a name with none of the three words leaves the paint alone.
    if (name.find("Red") != std::string::npos) {
        color.r = sender.value;
    } else if (name.find("Green") != std::string::npos) {
        color.g = sender.value;
    } else if (name.find("Blue") != std::string::npos) {
        color.b = sender.value;
    } else {
        return;
    }
    targetMaterial.SetColor(color);
}

LONGHAUL_REGISTER_TYPE(ColorComposerController) {
    using C = ColorComposerController;
    type.Base<platform::Behaviour>()
        .Field("sliderRed", &C::sliderRed)
        .Field("sliderGreen", &C::sliderGreen)
        .Field("sliderBlue", &C::sliderBlue)
        .Field("targetMaterial", &C::targetMaterial)
        .Operation("Setup", &C::Setup);
}

}  // namespace game
