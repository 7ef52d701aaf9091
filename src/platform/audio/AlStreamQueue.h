// Feeds a streamed clip to an OpenAL source through a short queue of buffers, a chunk at a
// time, so no call decodes more than a few tens of milliseconds of sound.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "AudioClip.h"
#include "AudioStream.h"

namespace platform {

class AlStreamQueue {
public:
    // Frames a chunk: about 93 ms at 44.1 kHz, a fraction of a millisecond to decode.
    static constexpr int64_t kChunkFrames = 4096;
    // Queued ahead: over half a second at 44.1 kHz, to ride out a slow frame.
    static constexpr int kBuffers = 6;
    // Decoded at Play; the rest follow one a frame.
    static constexpr int kPrimed = 2;

    AlStreamQueue(unsigned source, std::shared_ptr<const AudioClip> clip);
    ~AlStreamQueue();
    AlStreamQueue(const AlStreamQueue&) = delete;
    AlStreamQueue& operator=(const AlStreamQueue&) = delete;

    void Start(float offsetSeconds, bool loop);
    void Stop();
    // Refills what the source has played; restarts it after running dry mid-clip.
    void Service(bool loop, bool paused);
    float Offset(bool loop) const;
    bool Drained() const;

private:
    bool QueueChunk(bool loop);
    void UnqueueAll();

    unsigned source_;
    std::shared_ptr<const AudioClip> clip_;
    AudioStream stream_;
    std::array<unsigned, kBuffers> buffers_{};
    std::vector<unsigned> free_;
    std::vector<int64_t> queuedFrames_;  // per queued buffer, oldest first
    std::vector<int16_t> chunk_;
    int64_t playedFrames_ = 0;  // from the clip's start, of the buffers already played
    bool atEnd_ = false;
};

}  // namespace platform
