// Hands its object's children to its own parent each time the object becomes active, then puts
// the selection mark last among them so that it draws on top.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

class UnparentChild : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> selectionMark;

    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
