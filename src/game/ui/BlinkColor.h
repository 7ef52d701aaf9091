// Blinks an element's image between two colours while the element is active.
#pragma once

#include "ActiveRepeat.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}  // namespace platform

namespace game {

class BlinkColor : public platform::Behaviour {
public:
    platform::Color color1;
    platform::Color color2;
    float blinkSpeed = 0.5f;  // seconds between blinks
    bool autostart = true;
    // None: the image on the element itself, found on first use.
    platform::Ref<platform::Image> image;

    // color2 when the image shows color1, else color1.
    void Blink();
    // All four channels, with room for the rounding of a colour that went through a file.
    static bool SameColor(platform::Color a, platform::Color b);

    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameHooks() const override { return false; }

private:
    ActiveRepeat repeat_{"Blink"};
};

}  // namespace game
