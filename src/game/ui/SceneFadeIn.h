// Asks the fader for the fade-in when its scene starts, for scenes whose own controller
// does not.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class SceneFadeIn : public platform::Behaviour {
public:
    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
