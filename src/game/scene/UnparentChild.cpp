// The move of the children and of the mark, and the registration.
#include "UnparentChild.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void UnparentChild::OnEnable() {
    platform::SceneObject* parent = Owner().Parent();
    // Each move takes the first child away, so the next one becomes the first.
    while (Owner().ChildCount() > 0) Owner().Child(0)->SetParent(parent, true);
    if (platform::SceneObject* mark = selectionMark.Get()) {
        mark->SetParent(parent, true);
        mark->SetAsLastSibling();
    }
}

LONGHAUL_REGISTER_TYPE(UnparentChild) {
    type.Base<platform::Behaviour>().Field("selectionMark", &UnparentChild::selectionMark);
}

}  // namespace game
