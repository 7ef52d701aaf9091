// A keyboard shortcut for a press-down trigger: the key going down acts as a finger landing on
// the element.
#pragma once

#include <string>

#include "CustomEventTrigger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class CustomKeyboardEventTrigger : public platform::Behaviour {
public:
    std::string keycode;  // a key name as Input::GetKeyDown takes it: "Q", "E", "H"
    // The trigger on the same element, found when it starts.
    platform::Ref<CustomEventTrigger> customEventTrigger;

    void Start() override;
    void Update() override;
};

}  // namespace game
