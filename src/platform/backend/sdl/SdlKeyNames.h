// The runtime's key names for SDL keys and game-controller buttons.
#pragma once

#include <SDL.h>

#include <span>
#include <string>

namespace platform {

class SdlKeyNames {
public:
    // Empty for a key the game has no name for. Physical positions (scancodes), so the
    // driving keys sit in the same place on every keyboard layout.
    static std::string ForScancode(SDL_Scancode scancode);

    struct Button {
        SDL_GameControllerButton button;
        const char* name;
    };
    static std::span<const Button> GamepadButtons();
};

}  // namespace platform
