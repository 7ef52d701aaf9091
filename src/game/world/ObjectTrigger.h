// A marker for scene volumes that carry an entry event for the scene's data; it raises none.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvent.h"

namespace game {

class ObjectTrigger : public platform::Behaviour {
public:
    platform::UiAction onEnter;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
