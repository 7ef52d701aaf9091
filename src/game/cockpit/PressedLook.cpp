// Showing a control's press the same way for touch, mouse, keys and gamepad.
#include "PressedLook.h"

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// Each Update joins the flag kept by the pointer handlers with a poll of the keys and the axis,
// and Show turns the answer into tint and position. Start has to record where the face rests
// before Show can move it; until then only the tint changes.
platform::RectTransform* RectOf(const platform::Ref<platform::Image>& image) {
    return image ? image->Owner().GetComponent<platform::RectTransform>() : nullptr;
}

}  // namespace

void PressedLook::Start() {
    if (platform::RectTransform* rect = RectOf(face)) releasedPosition_ = rect->anchoredPosition;
}

bool PressedLook::InputHeld() const {
    for (const std::string& key : keys) {
        if (platform::Input::GetKey(key)) return true;
    }
    return !axis.empty() && platform::Input::GetAxis(axis) > kAxisHeld;
}

void PressedLook::Update() { Show(pointerHeld_ || InputHeld()); }

void PressedLook::OnDisable() {
    // A press whose release never arrives would otherwise still count once the control is enabled
    // again.
    pointerHeld_ = false;
    Show(false);
}

void PressedLook::Show(bool isHeld) {
    held = isHeld;
    if (!face) return;
    face->tint = isHeld ? kHeldTint : kReleasedTint;
    // Hidden before its start, the control has not yet read where its face rests.
    platform::RectTransform* rect = RectOf(face);
    if (rect && releasedPosition_) {
        // Measured from the stored rest, not from the current place, so repeated calls do not sink
        // it further: a rest at y 10 gives 7 on every held frame.
        rect->anchoredPosition = *releasedPosition_ - platform::Vec2{0.0f, isHeld ? kSink : 0.0f};
    }
}

void PressedLook::OnPointerDown(const platform::PointerEventData&) {
    pointerHeld_ = true;
    Show(true);
}

// The face is left to the next Update, since a key or the axis may still hold it.
void PressedLook::OnPointerUp(const platform::PointerEventData&) { pointerHeld_ = false; }

LONGHAUL_REGISTER_TYPE(PressedLook) {
    type.Base<platform::Behaviour>()
        .Field("face", &PressedLook::face)
        .Field("keys", &PressedLook::keys)
        .Field("axis", &PressedLook::axis)
        .Field("held", &PressedLook::held);
}

}  // namespace game
