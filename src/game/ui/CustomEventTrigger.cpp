// The press-down callback and its registration.
#include "CustomEventTrigger.h"

#include "platform/core/Reflection.h"

namespace game {

void CustomEventTrigger::TouchDown() {
    if (onTouchDown) onTouchDown();
}

void CustomEventTrigger::OnPointerDown(const platform::PointerEventData&) { TouchDown(); }

// The callback is set by code; scene files only place the trigger.
LONGHAUL_REGISTER_TYPE(CustomEventTrigger) {
    type.Base<platform::Behaviour>().Operation("TouchDown", &CustomEventTrigger::TouchDown);
}

}  // namespace game
