// The slide shared by every fan of HUD buttons: where a button stands open or folded, and a
// move there on the user interface's tweens that reports each step to the button's "OnUpdate".
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

struct ButtonFan {
    // Where every button of a fan waits while it is folded, behind the main button.
    static constexpr platform::Vec2 kFolded{50.0f, -50.0f};

    using Buttons = std::vector<platform::Ref<platform::RectTransform>>;

    // Button `index` of an open fan keeps its height and steps out along x.
    static void SlideOpen(platform::RectTransform& button, float offset, float setp,
                          std::size_t index, float seconds);
    // Every button of the fan back to kFolded, from wherever it stands.
    static void FoldAll(const Buttons& buttons, float seconds);
    // Stops the slide running on the button, then slides it from where it stands now.
    static void Slide(platform::RectTransform& button, platform::Vec2 to, float seconds);
};

}  // namespace game
