// A key's name printed on a control: shown only where the device has a keyboard to press it on.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class KeyboardHint : public platform::Behaviour {
public:
    // Phones and tablets are touch-only: the hint would name a key nobody can press.
    void Awake() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
