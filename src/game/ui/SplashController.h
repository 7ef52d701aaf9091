// The first scene's behaviour: sets the running time scale, makes sure the whole-run
// objects exist, keeps the screen awake and opens the truck store two seconds in.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class SplashController : public platform::Behaviour {
public:
    static constexpr float kSplashSeconds = 2.0f;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void GotoMainMenu();
};

}  // namespace game
