// Key and button name tables.
#include "SdlKeyNames.h"

#include "platform/core/Input.h"

namespace platform {
namespace {

// Translates SDL's key and button codes into the name strings under which the input state keeps
// them. Letters, digits and F1 to F12 are computed from their offset in SDL's numbering, and the
// remaining keys are looked up in a table. Buttons are handed out as a whole table instead, for a
// caller that polls each one. Everything here is constant, so no call order matters.
struct Named {
    SDL_Scancode scancode;
    const char* name;
};

// Several scancodes may share a name, as both Enter keys do; a scancode listed twice would only
// ever match its first row.
constexpr Named kKeys[] = {
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_LEFT, "Left"},
    {SDL_SCANCODE_RIGHT, "Right"},
    {SDL_SCANCODE_UP, "Up"},
    {SDL_SCANCODE_DOWN, "Down"},
    {SDL_SCANCODE_LSHIFT, "LeftShift"},
    {SDL_SCANCODE_RSHIFT, "RightShift"},
    {SDL_SCANCODE_LCTRL, "LeftControl"},
    {SDL_SCANCODE_RCTRL, "RightControl"},
    {SDL_SCANCODE_RETURN, "Return"},
    {SDL_SCANCODE_KP_ENTER, "Return"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    // The system back key of phones arrives as AC Back.
    {SDL_SCANCODE_AC_BACK, Input::kBackKey},
};

constexpr SdlKeyNames::Button kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "GamepadA"},
    {SDL_CONTROLLER_BUTTON_B, "GamepadB"},
    {SDL_CONTROLLER_BUTTON_X, "GamepadX"},
    {SDL_CONTROLLER_BUTTON_Y, "GamepadY"},
    {SDL_CONTROLLER_BUTTON_BACK, "GamepadBack"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "GamepadGuide"},
    {SDL_CONTROLLER_BUTTON_START, "GamepadStart"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "GamepadLeftStick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "GamepadRightStick"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "GamepadLeftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "GamepadRightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "GamepadDpadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "GamepadDpadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "GamepadDpadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "GamepadDpadRight"},
};

}  // namespace

std::string SdlKeyNames::ForScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return std::string(1, static_cast<char>('A' + (scancode - SDL_SCANCODE_A)));
    }
    // SDL orders the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
        // The 0 needs its own case: it lies nine places after 1, and '1' + 9 is not a digit.
        return std::string(1, scancode == SDL_SCANCODE_0
                                  ? '0'
                                  : static_cast<char>('1' + (scancode - SDL_SCANCODE_1)));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        // F5 is four places after F1, giving "F5". SDL does not number F13 directly after F12, so
        // the range cannot simply be extended.
        return "F" + std::to_string(1 + (scancode - SDL_SCANCODE_F1));
    }
    for (const Named& k : kKeys) {
        if (k.scancode == scancode) return k.name;
    }
    return {};
}

// The span views a static array, so callers may keep it.
std::span<const SdlKeyNames::Button> SdlKeyNames::GamepadButtons() { return kButtons; }

}  // namespace platform
