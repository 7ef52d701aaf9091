// Runs a callback the moment a pointer goes down on its element, not on release: the cabin's
// turn-signal buttons react as the finger lands.
#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace game {

class CustomEventTrigger : public platform::Behaviour, public platform::PointerHandler {
public:
    std::function<void()> onTouchDown;

    // What a press does; the keyboard shortcut calls it too.
    void TouchDown();

    void OnPointerDown(const platform::PointerEventData& event) override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
