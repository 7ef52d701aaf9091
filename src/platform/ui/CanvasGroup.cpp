// Folding canvas groups down the hierarchy.
#include "CanvasGroup.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

CanvasGroup::Effect CanvasGroup::Effect::Below(const SceneObject& object) const {
    Effect e = *this;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        // A disabled group is skipped whole, so its switches have no effect either.
        if (!g->Enabled()) continue;
        e.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect above = object.Parent() ? EffectOn(*object.Parent()) : Effect{};
    return above.Below(object);
}

LONGHAUL_REGISTER_TYPE(CanvasGroup) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace platform
