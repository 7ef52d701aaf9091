// The labelled button's state display and registration.
#include "ButtonWithLabel.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

// Colours a button's label by the button's state. Each transition gets the label through GetText,
// which looks up the child once and keeps it in the text reference; while the lookup finds
// nothing, it is tried again on the next call.
platform::Text* ButtonWithLabel::GetText() {
    if (!text) {
        if (platform::SceneObject* child = Owner().Find("Text"))
            text = child->GetComponent<platform::Text>();
    }
    return text.Get();
}

void ButtonWithLabel::DoStateTransition(platform::SelectionState state) {
    platform::Text* label = GetText();
    // A button without a label simply shows no state.
    if (!label) return;
    switch (state) {
        case platform::SelectionState::Normal: label->color = normalColor; break;
        case platform::SelectionState::Disabled: label->color = disabledColor; break;
        // A press keeps the label as it was.
        case platform::SelectionState::Pressed: break;
    }
}

LONGHAUL_REGISTER_TYPE(ButtonWithLabel) {
    type.Base<platform::Button>().Field("text", &ButtonWithLabel::text);
}

}  // namespace game
