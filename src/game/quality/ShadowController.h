// A developer's switch for the sun's shadows: a small "Click" button in the top-left corner,
// shown only with the development tools on.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Light;
}

namespace game {

class ShadowController : public platform::Behaviour {
public:
    platform::Ref<platform::Light> directionalLight;

    void Start() override;
    // Any shadows off, none to hard ones.
    void SwitchShadows();

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
