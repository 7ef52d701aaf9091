// The wrapper's output, its play state and the finish event.
#include "AudioSourceController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

// Wraps one audio source, created on first need, and turns its play state into events. Play sets
// playStarted and Stop clears it; FixedUpdate compares that flag with the source to tell a clip
// that ran out from one that was stopped.
platform::AudioSource& AudioSourceController::Output() {
    if (platform::AudioSource* source = audioSource.Get()) return *source;
    auto& source = Owner().AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.volume = volume;
    audioSource = &source;
    return source;
}

void AudioSourceController::Start() { Output(); }

void AudioSourceController::SetAudioClip(const std::string& clip) {
    clip_ = clip;
    Output().clip = clip;
}

void AudioSourceController::SetVolume(float newVolume) {
    volume = newVolume;
    Output().volume = volume;
}

void AudioSourceController::Play() {
    platform::AudioSource& source = Output();
    // A second call while playing neither restarts the clip nor raises onStartPlay again.
    if (source.IsPlaying() || clip_.empty()) return;
    playStarted = true;
    source.volume = volume;
    source.clip = clip_;
    source.Play();
    onStartPlay.Raise();
}

void AudioSourceController::Stop() {
    // Reads the reference directly, not through Output, so that stopping does not create a source.
    platform::AudioSource* source = audioSource.Get();
    if (!source || !source->IsPlaying()) return;
    // Cleared so that the next FixedUpdate does not take this stop for a finished clip.
    playStarted = false;
    source->Stop();
    onStopPlay.Raise();
}

void AudioSourceController::FixedUpdate() {
    platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (source->IsPlaying()) {
        onPlay.Raise(source->Time(), source->ClipLength());
    } else if (playStarted) {
        // Cleared before the event, because a listener may call Play at once and set it again;
        // clearing afterwards would lose the finish of that next clip.
        playStarted = false;
        onFinishPlay.Raise();
    }
}

LONGHAUL_REGISTER_TYPE(AudioSourceController) {
    type.Base<platform::Behaviour>()
        .Field("audioSource", &AudioSourceController::audioSource)
        .Field("playStarted", &AudioSourceController::playStarted)
        .Field("volume", &AudioSourceController::volume)
        .Operation("Play", &AudioSourceController::Play)
        .Operation("Stop", &AudioSourceController::Stop)
        .Operation("SetVolume", &AudioSourceController::SetVolume)
        .Operation("SetAudioClip", &AudioSourceController::SetAudioClip);
}

}  // namespace game
