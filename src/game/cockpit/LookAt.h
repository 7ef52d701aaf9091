// Keeps an object turned towards a target, by default the truck the vehicle physics drives,
// optionally holding some of its rotation's axes still.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace game {

class LookAt : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> target;
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    // Turn every physics step instead of every frame.
    bool useFixedUpdate = false;

    void Update() override;
    void FixedUpdate() override;

private:
    void Turn();
};

}  // namespace game
