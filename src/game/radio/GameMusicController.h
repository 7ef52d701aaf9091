// The game's music output, reachable from anywhere through its instance.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

namespace game {

class GameMusicController : public platform::Behaviour {
public:
    static platform::Ref<GameMusicController> instance;
    platform::Ref<platform::AudioSource> audioSource;

    void Awake() override;
    bool WantsFrameHooks() const override { return false; }

    // Starts the instance's music unless it is already playing; without one, nothing.
    static void PlayMusic();
};

}  // namespace game
