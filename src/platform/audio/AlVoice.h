// An AudioVoice on an OpenAL source: a buffer of its own for a short clip, a queue of
// buffers fed from the stream for a long one.
#pragma once

#include <memory>

#include "AlOutput.h"
#include "AlStreamQueue.h"
#include "AudioVoice.h"

namespace platform {

class AlVoice final : public AudioVoice {
public:
    explicit AlVoice(std::shared_ptr<AlOutput> output);
    ~AlVoice() override;
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip) override;
    void Play(float offsetSeconds) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void SetGain(float gain) override;
    void SetLooping(bool loop) override;
    void SetListenerSpacePosition(Vec3 position) override;
    void SetDistances(float minDistance, float maxDistance) override;
    float Offset() const override;
    bool Finished() const override;
    void Service() override;

private:
    void ReleaseBuffer();

    std::shared_ptr<AlOutput> output_;
    std::shared_ptr<const AudioClip> clip_;
    unsigned source_ = 0;
    unsigned buffer_ = 0;
    std::unique_ptr<AlStreamQueue> stream_;
    bool started_ = false;  // Play was called since the last Stop
    bool loop_ = false;
    bool paused_ = false;
};

}  // namespace platform
