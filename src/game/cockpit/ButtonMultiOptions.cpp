// Opening and folding a group of option buttons.
#include "ButtonMultiOptions.h"

#include "ButtonFan.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Toggles a group of option buttons between fanned out and folded, with the visible flag deciding
// which way a click goes. Both ways hand the movement to ButtonFan and set the flag at once,
// without waiting for the slides to end.
void ButtonMultiOptions::OnButtonShowCamerasClicked() {
    if (visible) {
        HideOptions();
    } else {
        ShowOptions();
    }
}

void ButtonMultiOptions::ShowOptions() {
    platform::SceneObject* parent = Owner().Parent();
    if (platform::SceneObject* grandparent = parent ? parent->Parent() : nullptr) {
        // This has to come before the slides below: the broadcast can reach this group as well,
        // and sent after visible is set it would fold the fan just opened.
        grandparent->BroadcastMessage("HideOptions");
    }
    for (std::size_t i = 0; i < listOfButtonRects.size(); ++i) {
        platform::RectTransform* button = listOfButtonRects[i].Get();
        // An empty slot still uses up its index, so the buttons after it keep their places and a
        // gap remains.
        if (!button) continue;
        ButtonFan::SlideOpen(*button, offset, setp, i, animationTime);
    }
    visible = true;
}

void ButtonMultiOptions::HideOptions() {
    // Broadcasts arrive at folded groups too, and without this check each would start its slides
    // again.
    if (!visible) return;
    ButtonFan::FoldAll(listOfButtonRects, animationTime);
    visible = false;
}

LONGHAUL_REGISTER_TYPE(ButtonMultiOptions) {
    using B = ButtonMultiOptions;
    type.Base<platform::Behaviour>()
        .Field("animationTime", &B::animationTime)
        .Field("offset", &B::offset)
        .Field("setp", &B::setp)
        .Field("listOfButtonRects", &B::listOfButtonRects)
        .Field("visible", &B::visible)
        .Operation("OnButtonShowCamerasClicked", &B::OnButtonShowCamerasClicked)
        .Operation("ShowOptions", &B::ShowOptions)
        .Operation("HideOptions", &B::HideOptions);
}

}  // namespace game
