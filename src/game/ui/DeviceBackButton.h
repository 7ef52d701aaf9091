// The device back key: on a press it quits the game or sends an operation to an object.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

class DeviceBackButton : public platform::Behaviour {
public:
    enum class Action { exit = 0, custom = 1 };

    Action action = Action::exit;
    platform::Ref<platform::SceneObject> targetObject;
    std::string functionTarget;  // an operation without arguments of targetObject's behaviours
    bool blocked = false;        // the key is still held from the press that acted

    void Update() override;
    // Quits, or sends functionTarget to every behaviour of targetObject.
    void performAcition();
};

}  // namespace game
