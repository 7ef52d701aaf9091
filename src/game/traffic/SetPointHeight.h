// Sets each child of its object down on the ground below it, a chosen height above it, once
// at start: path markers follow the terrain without hand-placed heights.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class SetPointHeight : public platform::Behaviour {
public:
    float groundOffset = 0;

    // How far below a child the ground is looked for.
    static constexpr float kSearchDepth = 5000;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
