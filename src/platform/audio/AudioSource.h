// A sound on a scene object: a clip by resource path, volume, looping and 3D placement.
// Its play state is kept here, so it reads the same with or without a sound device.
#pragma once

#include <memory>
#include <string>

#include "AudioClip.h"
#include "AudioVoice.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    std::string clip;  // resource path below content/resources
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;   // 0 heard flat, 1 placed in the world
    float minDistance = 1.0f;    // full volume inside this distance
    float maxDistance = 500.0f;  // no further fading beyond it

    // Starts the clip from its beginning (loading `clip` when it changed).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until the clip ends or is stopped; the global pause keeps it true.
    bool IsPlaying() const { return state_ == State::Playing; }
    // Seconds into the clip.
    float Time() const;
    float ClipLength() const { return loaded_ ? loaded_->Length() : 0.0f; }
    // A clip decoded elsewhere; `clip` takes its name.
    void SetClip(std::shared_ptr<const AudioClip> decoded);
    const AudioClip* LoadedClip() const { return loaded_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    bool EnsureClip();
    void AdvanceOwnClock();

    State state_ = State::Stopped;
    float time_ = 0;  // the clock used when there is no voice
    std::shared_ptr<const AudioClip> loaded_;
    std::unique_ptr<AudioVoice> voice_;
};

}  // namespace platform
