// The music instance and its start.
#include "GameMusicController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace game {

// Lets any code start the music through a static reference, which Awake points at the instance
// that woke last.
platform::Ref<GameMusicController> GameMusicController::instance;

void GameMusicController::Awake() { instance = this; }

void GameMusicController::PlayMusic() {
    GameMusicController* music = instance.Get();
    // A missing instance and a missing source both end as null here, so calling PlayMusic too
    // early does nothing.
    platform::AudioSource* source = music ? music->audioSource.Get() : nullptr;
    if (source && !source->IsPlaying()) source->Play();
}

LONGHAUL_REGISTER_TYPE(GameMusicController) {
    type.Base<platform::Behaviour>()
        .Field("audioSource", &GameMusicController::audioSource)
        .Static("instance", &GameMusicController::instance)
        .StaticOperation("PlayMusic", &GameMusicController::PlayMusic);
}

}  // namespace game
