// Moves its object to the scene's top level, where it stays in place in the world, each time
// the object becomes active.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class RemoveParent : public platform::Behaviour {
public:
    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
