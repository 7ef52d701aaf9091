// An on-screen pedal whose value ramps up while held and falls back when released; on a
// desktop its keys press it too.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace game {

class PedalButton : public platform::Behaviour, public platform::PointerHandler {
public:
    // Keys that press the button away from phones and tablets; either one will do.
    std::string keycode;
    std::string alternateKeycode;
    float input = 0.0f;  // 0 to 1
    bool pressing = false;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnPress(bool isPressed) { pointerHeld_ = pressing = isPressed; }

private:
    bool KeyHeld() const;

    bool pointerHeld_ = false;
};

}  // namespace game
