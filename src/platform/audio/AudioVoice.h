// One playing sound on an output device, as an AudioSource drives it. Positions are in the
// listener's own frame (x right, y up, z forward), so the device never needs a listener pose.
#pragma once

#include <memory>

#include "AudioClip.h"
#include "platform/core/Math.h"

namespace platform {

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void Play(float offsetSeconds) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetLooping(bool loop) = 0;
    virtual void SetListenerSpacePosition(Vec3 position) = 0;
    virtual void SetDistances(float minDistance, float maxDistance) = 0;
    virtual float Offset() const = 0;
    // Reached the end of a clip that does not loop.
    virtual bool Finished() const = 0;
    // Called every frame while playing: a streaming voice tops up what the device plays.
    virtual void Service() {}
};

}  // namespace platform
