// Presses the button on its object when a key or gamepad button goes down, while the
// button can be used and a tap would reach it: menus slid away keep their buttons active,
// and a panel over them takes the keys for its own buttons.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class KeyShortcut : public platform::Behaviour {
public:
    std::string key;            // a keyboard key name ("Escape", "Return", "1")
    std::string gamepadButton;  // a gamepad button name ("GamepadA")

    void Update() override;
};

}  // namespace game
