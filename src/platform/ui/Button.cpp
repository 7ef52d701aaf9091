// Button clicks.
#include "Button.h"

#include "platform/core/Reflection.h"

namespace platform {

// Sends pointer clicks through Press, so a tap and a direct or registered call meet the same
// IsInteractable check before onClick runs.
bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

LONGHAUL_REGISTER_TYPE(Button) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

}  // namespace platform
