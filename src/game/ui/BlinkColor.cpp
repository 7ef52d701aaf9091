// The colour blinker's step, its timer and its registration.
#include "BlinkColor.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

// Swaps an image between two colours, using the colour on show as the only state. Enabling blinks
// once straight away and then hands over to the timer, which calls Blink by its registered name
// until the element is disabled.
bool BlinkColor::SameColor(platform::Color a, platform::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares squared distance, so a lone channel may differ by just under 0.00001.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void BlinkColor::Blink() {
    if (!image) image = Owner().GetComponent<platform::Image>();
    platform::Image* target = image.Get();
    if (!target) return;
    // An image showing neither colour goes to color1 first.
    target->color = SameColor(target->color, color1) ? color2 : color1;
}

void BlinkColor::OnEnable() {
    if (!autostart) return;
    Blink();
    repeat_.Start(*this, blinkSpeed, blinkSpeed);
}

void BlinkColor::OnDisable() { repeat_.Stop(*this); }

LONGHAUL_REGISTER_TYPE(BlinkColor) {
    type.Base<platform::Behaviour>()
        .Field("color1", &BlinkColor::color1)
        .Field("color2", &BlinkColor::color2)
        .Field("blinkSpeed", &BlinkColor::blinkSpeed)
        .Field("autostart", &BlinkColor::autostart)
        .Field("image", &BlinkColor::image)
        .Operation("Blink", &BlinkColor::Blink);
}

}  // namespace game
