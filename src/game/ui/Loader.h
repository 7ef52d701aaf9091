// A throw-away helper of one scene change: switches to the loading scene when asked. It
// belongs to the scene being left and goes with it.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class Loader : public platform::Behaviour {
public:
    // Switches to the loading scene at the end of this frame, replacing every loaded scene.
    void PerformLoad();

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
