// The shortcut's key check each frame and its registration.
#include "CustomKeyboardEventTrigger.h"

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void CustomKeyboardEventTrigger::Start() {
    customEventTrigger = Owner().GetComponent<CustomEventTrigger>();
}

void CustomKeyboardEventTrigger::Update() {
    // Key down, not held: one press of the key is one touch.
    if (keycode.empty() || !platform::Input::GetKeyDown(keycode)) return;
    if (CustomEventTrigger* trigger = customEventTrigger.Get()) trigger->TouchDown();
}

LONGHAUL_REGISTER_TYPE(CustomKeyboardEventTrigger) {
    type.Base<platform::Behaviour>()
        .Field("keycode", &CustomKeyboardEventTrigger::keycode)
        .Field("customEventTrigger", &CustomKeyboardEventTrigger::customEventTrigger);
}

}  // namespace game
