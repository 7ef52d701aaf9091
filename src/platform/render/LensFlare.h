// A glare sprite drawn over the view where its object's position shows on screen.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class LensFlare : public Component {
public:
    float brightness = 1;  // scales both the glare's size and its strength
    Color color;
    std::string texture;  // empty: a soft round glow
    float size = 0.15f;   // share of the view height at brightness 1

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
