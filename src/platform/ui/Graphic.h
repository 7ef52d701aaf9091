// Base of everything drawn on a canvas: its colour, whether it takes pointer hits, and the
// tint a selectable puts on it for its visual state.
#pragma once

#include "UiDrawItem.h"
#include "UiRect.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    // Set by a Button, Toggle or Slider for its state; not stored in scene files.
    Color tint;

    // Enabled on an active object (a hidden label is a disabled one).
    bool IsDrawn() const;
    // Drawing data of this graphic placed in `rect`, faded by `groupAlpha`.
    UiDrawItem Describe(const UiRect& rect, float groupAlpha) const;

    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    bool WantsFrameHooks() const override { return false; }

protected:
    // Fills the kind-specific part; `multiply` is what the graphic's colours are multiplied by.
    virtual void DescribeContent(const UiRect& rect, Color multiply, UiDrawItem& item) const = 0;
};

}  // namespace platform
