// The text blinker's step, its timer and its registration.
#include "BlinkText.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace game {

// Toggles a label from a timer that lives between OnEnable and OnDisable. The first toggle comes
// one full interval after enabling, and stopping leaves the label in whichever state it last had.
void BlinkText::performAction() {
    if (platform::Text* label = text.Get()) label->SetEnabled(!label->Enabled());
}

void BlinkText::OnEnable() { repeat_.Start(*this, interval, interval); }

void BlinkText::OnDisable() { repeat_.Stop(*this); }

LONGHAUL_REGISTER_TYPE(BlinkText) {
    type.Base<platform::Behaviour>()
        .Field("text", &BlinkText::text)
        .Field("interval", &BlinkText::interval)
        .Operation("performAction", &BlinkText::performAction);
}

}  // namespace game
