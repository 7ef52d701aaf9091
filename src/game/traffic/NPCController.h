// A simple traffic mover placed directly (no physics): it drives at a steady speed towards
// numbered markers named "A-B-N" under a path object, round and round, spinning its wheels,
// and goes away when it leaves a trigger volume.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class NPCController : public platform::Behaviour {
public:
    // With none (the marker after the last one reached is missing) it stands still.
    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::SceneObject> npcPath;
    float torque = 0;
    float speed = 5;
    float minimalDistance = 5;
    std::vector<platform::Ref<platform::SceneObject>> listOfWheels;

    void Update() override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    // The marker after `target`, or null (logged) when its name or the next one is unusable.
    platform::SceneObject* NextTarget() const;
};

}  // namespace game
