// Toggle values and their group rules.
#include "Toggle.h"

#include "ToggleGroup.h"
#include "platform/core/Reflection.h"

namespace platform {

// Changes the state first, then the rest of the group, then the graphic, and fires the event last,
// so listeners see the whole group settled.
void Toggle::SetIsOn(bool on, bool notify) {
    ToggleGroup* g = group.Get();
    const bool grouped = g && IsActiveAndEnabled();
    // Refusing to go off turns the request into on, which then matches isOn and returns below
    // without an event.
    if (!on && grouped && !g->allowSwitchOff) {
        bool anotherOn = false;
        for (const Toggle* t : g->Members()) anotherOn = anotherOn || (t != this && t->isOn);
        if (!anotherOn) on = true;
    }
    // The graphic is still synced here because isOn is a public field that may have been written
    // directly.
    if (isOn == on) {
        ShowGraphic();
        return;
    }
    isOn = on;
    // isOn must already be true here: each other member's own SetIsOn(false) looks for another
    // toggle that is on, and finds this one.
    if (on && grouped) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

bool Toggle::Tap() {
    if (!IsInteractable()) return false;
    const bool before = isOn;
    SetIsOn(!isOn);
    return isOn != before;
}

void Toggle::OnPointerClick(const PointerEventData&) { Tap(); }

void Toggle::Refresh() {
    Selectable::Refresh();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get(); g && g->Enabled() != isOn) g->SetEnabled(isOn);
}

LONGHAUL_REGISTER_TYPE(Toggle) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("Tap", &Toggle::Tap);
}

}  // namespace platform
