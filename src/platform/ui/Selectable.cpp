// Interaction state and colour tint of pressable widgets.
#include "Selectable.h"

#include <algorithm>

#include "CanvasGroup.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Derives a widget's state from its usability and press flag, and tints its graphic to match.
// Pointer events, enabling and the regular update all go through Refresh, which compares the state
// with shown_ and runs DoStateTransition only on a difference. The list here is shared by all
// selectables: OnEnable adds to it and OnDisable erases from it.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

const std::vector<Selectable*>& Selectable::AllEnabled() { return Registry(); }

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Owner()).interactable;
}

SelectionState Selectable::CurrentState() const {
    // Disabled wins over a held press.
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    // An explicit target comes first; the fallback may find nothing, so callers check for null.
    if (Graphic* g = targetGraphic.Get()) return g;
    return Owner().GetComponent<Graphic>();
}

void Selectable::Refresh() {
    SelectionState state = CurrentState();
    if (shown_ == state) return;
    shown_ = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    Graphic* g = TargetGraphic();
    if (!g) return;
    switch (state) {
        case SelectionState::Normal: g->tint = normalColor; break;
        case SelectionState::Pressed: g->tint = pressedColor; break;
        case SelectionState::Disabled: g->tint = disabledColor; break;
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget switched off while held does not come
    // back looking pressed.
    pressed_ = false;
    Refresh();
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    Refresh();
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    pressed_ = false;
    // Forgetting the shown state makes the Refresh in the next OnEnable apply a tint again, since
    // the one on the graphic is reset just below.
    shown_.reset();
    if (Graphic* g = TargetGraphic()) g->tint = Color{};
}

LONGHAUL_REGISTER_TYPE(Selectable) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
}

}  // namespace platform
