// A button's way to another scene, named in the scene data, through the usual faded
// scene change.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class SceneLink : public platform::Behaviour {
public:
    std::string sceneName;

    void OnButtonClicked();
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
