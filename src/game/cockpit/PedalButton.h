// An on-screen pedal whose value ramps up while held and falls back when released; on a
// desktop its keys press it instead of the pointer.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Image;
}  // namespace platform

namespace game {

class PedalButton : public platform::Behaviour, public platform::PointerHandler {
public:
    static constexpr platform::Color kHeldColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color kReleasedColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Keys that press the button away from phones and tablets; either one will do.
    std::string keycode;
    std::string alternateKeycode;
    float input = 0.0f;  // 0 to 1
    bool pressing = false;
    // The picture on the button's own object; none leaves the button invisible.
    platform::Ref<platform::Image> image;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnPress(bool isPressed) { pressing = isPressed; }

private:
    bool KeyHeld() const;
};

}  // namespace game
