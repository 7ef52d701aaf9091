// The names the game reads for physical keys.
#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlKeyNames.h"

namespace longhaul_test {
namespace {

// Checks a table of physical keys against the names that game code passes to the input queries.
// Several scancodes may share one name: the Android back key reads as Escape, and the keypad's
// Enter as Return. Letters, digits and function keys are sampled at the ends of their ranges.
TEST(SdlKeyNames, NamesTheKeysTheGameReads) {
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_A, "A"},
        {SDL_SCANCODE_Z, "Z"},
        {SDL_SCANCODE_1, "1"},
        {SDL_SCANCODE_9, "9"},
        {SDL_SCANCODE_0, "0"},
        {SDL_SCANCODE_F1, "F1"},
        {SDL_SCANCODE_F12, "F12"},
        {SDL_SCANCODE_SPACE, "Space"},
        {SDL_SCANCODE_ESCAPE, "Escape"},
        {SDL_SCANCODE_AC_BACK, "Escape"},
        {SDL_SCANCODE_UP, "Up"},
        {SDL_SCANCODE_RSHIFT, "RightShift"},
        {SDL_SCANCODE_KP_ENTER, "Return"},
        {SDL_SCANCODE_CAPSLOCK, ""},
    };
    for (const auto& [scancode, name] : cases) {
        // A failure prints SDL's own name for the key, since the scancode alone is just a number.
        EXPECT_EQ(platform::SdlKeyNames::ForScancode(scancode), name)
            << SDL_GetScancodeName(scancode);
    }
}

}  // namespace
}  // namespace longhaul_test
