// One audio output that says when its clip has finished: the clip end is seen on the
// physics step, so a clip that ends while the game stands still is followed only after it runs.
#pragma once

#include <string>

#include "game/core/ListenerList.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

namespace game {

class AudioSourceController : public platform::Behaviour {
public:
    ListenerList<> onStartPlay;
    ListenerList<> onStopPlay;
    ListenerList<> onFinishPlay;
    ListenerList<float, float> onPlay;  // position and clip length, in seconds
    platform::Ref<platform::AudioSource> audioSource;
    bool playStarted = false;
    float volume = 1.0f;  // 0..1

    void Start() override;
    void FixedUpdate() override;

    // The clip (a resource path) the output plays next.
    void SetAudioClip(const std::string& clip);
    // The clip set last, empty before the first.
    const std::string& AudioClip() const { return clip_; }
    void SetVolume(float newVolume);
    // From the clip's beginning, unless the output is already playing or has no clip.
    void Play();
    void Stop();

private:
    // The output on this object, made on first need: the radio may start before this does.
    platform::AudioSource& Output();

    std::string clip_;
};

}  // namespace game
