// Opacity and input switches for a whole user-interface subtree; nested groups multiply
// their alpha and any group can switch interaction or raycasts off for everything below it.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // What the groups from the root down to some object add up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;

        // The effect one level further down, at `object`.
        Effect Below(const SceneObject& object) const;
    };
    // The combined effect of every enabled group on `object` and its ancestors.
    static Effect EffectOn(const SceneObject& object);

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
