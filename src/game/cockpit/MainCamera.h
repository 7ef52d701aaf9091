// Records the scene's main camera where other behaviours (the workshop's) can reach it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

namespace game {

class MainCamera : public platform::Behaviour {
public:
    // The main camera of the scene whose MainCamera was made last; none once it is gone.
    static platform::Ref<platform::Camera> current;

    void Awake() override;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
