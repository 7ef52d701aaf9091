// Play state, the silent clock and the voice a source drives on the sound device.
#include "AudioSource.h"

#include <algorithm>
#include <cmath>

#include "AudioDevice.h"
#include "AudioListener.h"
#include "AudioSettings.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

// Keeps a source's play state and moves it along each frame, through a voice or, when none was
// handed out, through its own clock. Play loads the clip and keeps the voice it obtains for later
// plays. Update then services the voice or advances the clock and notices the end, while
// LateUpdate pushes gain, looping, distances and position. Pause works only from Playing and
// UnPause only from Paused, while Stop works from any state.
bool AudioSource::EnsureClip() {
    if (!loaded_ || loaded_->Name() != clip) {
        loaded_ = clip.empty() ? nullptr : AudioClip::Load(clip);
        if (voice_) voice_->SetClip(loaded_);
    }
    return loaded_ != nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> decoded) {
    // Stopping first means the voice is not still playing the old clip when it receives the new
    // one.
    Stop();
    loaded_ = std::move(decoded);
    clip = loaded_ ? loaded_->Name() : std::string();
    if (voice_) voice_->SetClip(loaded_);
}

void AudioSource::Play() {
    if (!EnsureClip()) {
        Stop();
        return;
    }
    if (!voice_) {
        // Tried again at each Play while there is no voice, so a source can pick one up later.
        if (AudioDevice* device = AudioDevice::Current()) voice_ = device->CreateVoice();
        if (voice_) voice_->SetClip(loaded_);
    }
    // Must be set before the LateUpdate call below, which returns early while the state is
    // Stopped.
    state_ = State::Playing;
    time_ = 0;
    if (voice_) {
        voice_->SetLooping(loop);
        LateUpdate();  // placed and at its volume before the first sample is heard
        voice_->Play(0);
    }
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0;
    if (voice_) voice_->Stop();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (voice_) voice_->Resume();
}

float AudioSource::Time() const {
    if (state_ == State::Stopped) return 0;
    return voice_ ? voice_->Offset() : time_;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::AdvanceOwnClock() {
    if (AudioSettings::Held()) return;
    time_ += platform::Time::UnscaledDeltaTime();
    const float length = ClipLength();
    if (time_ < length) return;
    // The length test keeps fmod from dividing by zero, which would turn time_ into NaN; an empty
    // looping clip stops instead.
    if (loop && length > 0) {
        // Keeps the overshoot: a 2 s clip that reaches 2.25 s goes on at 0.25 s.
        time_ = std::fmod(time_, length);
    } else {
        state_ = State::Stopped;
        time_ = 0;
    }
}

void AudioSource::Update() {
    if (state_ != State::Playing) return;
    if (!voice_) {
        AdvanceOwnClock();
        return;
    }
    voice_->Service();
    if (voice_->Finished()) {
        state_ = State::Stopped;
    }
}

void AudioSource::LateUpdate() {
    if (!voice_ || state_ == State::Stopped) return;
    voice_->SetGain(std::max(volume, 0.0f));
    voice_->SetLooping(loop);
    // A maximum below the minimum is raised to it, so 5 and 3 are passed on as 5 and 5.
    voice_->SetDistances(std::max(minDistance, 0.01f), std::max(maxDistance, minDistance));
    // A partial blend pulls the sound toward the listener's head; good enough for a mix knob.
    Vec3 relative{0, 0, 0};
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0) {
        Vec3 offset = GetTransform().Position();
        Quat facing = QuatIdentity();
        if (AudioListener* listener = AudioListener::Active()) {
            offset -= listener->GetTransform().Position();
            facing = listener->GetTransform().Rotation();
        }
        // The inverse rotation turns the world offset into the listener's frame, and blend
        // shortens it: a sound 10 units away at blend 0.5 is placed 5 units away. Without a
        // listener, the world origin and axes stand in.
        relative = glm::inverse(facing) * offset * blend;
    }
    voice_->SetListenerSpacePosition(relative);
}

LONGHAUL_REGISTER_TYPE(AudioSource) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause)
        .Operation("IsPlaying", &AudioSource::IsPlaying)
        .Operation("Time", &AudioSource::Time);
}

}  // namespace platform
