// The pause and resume of the drive.
#include "GamePause.h"

#include "game/core/Constants.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Time.h"

namespace game {

void GamePause::Pause() {
    platform::Time::SetTimeScale(0.0f);
    platform::AudioSettings::volume = 0.0f;
}

void GamePause::Resume() {
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    platform::AudioSettings::volume = 1.0f;
}

}  // namespace game
