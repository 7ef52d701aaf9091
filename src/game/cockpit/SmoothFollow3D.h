// A simple follow camera: eases towards a point behind and above its target and turns to look
// at it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace game {

class SmoothFollow3D : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> target;
    float distance = 3;
    float height = 3;
    float damping = 5;
    bool smoothRotation = true;
    float rotationDamping = 10;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
