// Buffer recycling on one source; a looping clip seeks to its start instead of AL_LOOPING.
#include "AlStreamQueue.h"

#include <AL/al.h>

#include <cmath>

namespace platform {

// Plays a long clip through a few small buffers that circulate between free_ and the source's
// queue. Start seeks and primes the queue; after that Service must be called regularly to collect
// played buffers and add one chunk. playedFrames_ and queuedFrames_ let Offset report a place in
// the clip, and atEnd_ lets Drained tell the clip's end from a late refill. The caller makes the
// OpenAL context current first.
AlStreamQueue::AlStreamQueue(unsigned source, std::shared_ptr<const AudioClip> clip)
    : source_(source), clip_(std::move(clip)), stream_(*clip_) {
    alGenBuffers(kBuffers, buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
}

AlStreamQueue::~AlStreamQueue() {
    // OpenAL refuses to delete buffers that are still attached to a source.
    UnqueueAll();
    alDeleteBuffers(kBuffers, buffers_.data());
}

void AlStreamQueue::UnqueueAll() {
    // The source has to be stopped before its AL_BUFFER may be changed.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);  // detaches every queued buffer
    free_.assign(buffers_.begin(), buffers_.end());
    queuedFrames_.clear();
}

bool AlStreamQueue::QueueChunk(bool loop) {
    if (free_.empty() || atEnd_) return false;
    int64_t got = stream_.Read(chunk_, kChunkFrames);
    // A read of 0 means the end, so a loop rewinds and tries once more; an empty clip gives 0
    // again and ends below.
    if (got == 0 && loop) {
        stream_.Seek(0);
        got = stream_.Read(chunk_, kChunkFrames);
    }
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    const unsigned buffer = free_.back();
    free_.pop_back();
    alBufferData(buffer, clip_->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 chunk_.data(), static_cast<ALsizei>(chunk_.size() * sizeof(int16_t)),
                 clip_->SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    // The count is kept per buffer because the last chunk of a clip may be short.
    queuedFrames_.push_back(got);
    return true;
}

void AlStreamQueue::Start(float offsetSeconds, bool loop) {
    UnqueueAll();
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    // A negative offset starts at frame 0; at 44100 Hz, 1.5 s is frame 66150.
    const auto frame = static_cast<int64_t>(std::max(offsetSeconds, 0.0f) *
                                            static_cast<float>(clip_->SampleRate()));
    stream_.Seek(frame);
    playedFrames_ = frame;
    atEnd_ = false;
    for (int i = 0; i < kPrimed; ++i) QueueChunk(loop);
    if (!queuedFrames_.empty()) alSourcePlay(source_);
}

void AlStreamQueue::Stop() {
    UnqueueAll();
    // Keeps a later Service from queueing more until Start clears the flag.
    atEnd_ = true;
}

void AlStreamQueue::Service(bool loop, bool paused) {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !queuedFrames_.empty(); --processed) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        free_.push_back(buffer);
        // AL_SAMPLE_OFFSET counts from the oldest buffer still queued, so frames leaving the queue
        // are added here.
        playedFrames_ += queuedFrames_.front();
        queuedFrames_.erase(queuedFrames_.begin());
    }
    QueueChunk(loop);
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (!paused && state == AL_STOPPED && !queuedFrames_.empty()) alSourcePlay(source_);
}

float AlStreamQueue::Offset(bool loop) const {
    ALint inBuffer = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &inBuffer);
    int64_t frame = playedFrames_ + inBuffer;
    // The count runs on across loops: in a clip of 100000 frames, 250000 becomes 50000.
    if (loop && clip_->Frames() > 0) frame %= clip_->Frames();
    return static_cast<float>(frame) / static_cast<float>(clip_->SampleRate());
}

bool AlStreamQueue::Drained() const {
    if (!atEnd_) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace platform
