// OpenAL source handling; the game's left-handed frame turns into OpenAL's right-handed one.
#include "AlVoice.h"

#include <AL/al.h>

namespace platform {

// Drives one OpenAL source in either of two ways, chosen in SetClip: a clip in memory gets one
// static buffer, and a streamed clip gets an AlStreamQueue that Service must keep fed. Play, Stop,
// Offset and Finished branch on stream_, while started_ tells a voice that ran out from one that
// was stopped or not yet played. The shared context is made current before the source is touched.
AlVoice::AlVoice(std::shared_ptr<AlOutput> output) : output_(std::move(output)) {
    output_->MakeCurrent();
    alGenSources(1, &source_);
    // Positions arrive already relative to the listener.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

AlVoice::~AlVoice() {
    output_->MakeCurrent();
    // The queue's destructor still uses the source, so it has to run before the source is deleted.
    stream_.reset();
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    ReleaseBuffer();
}

// Callers detach the buffer from the source first, since OpenAL does not delete one in use; 0
// stands for no buffer.
void AlVoice::ReleaseBuffer() {
    if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
}

void AlVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its playback undisturbed.
    if (clip == clip_) return;
    output_->MakeCurrent();
    alSourceStop(source_);
    // The old queue goes before a new one is built on the same source, because its destructor
    // stops the source and detaches its buffers.
    stream_.reset();
    alSourcei(source_, AL_BUFFER, 0);
    ReleaseBuffer();
    started_ = false;
    clip_ = std::move(clip);
    if (!clip_) return;
    if (clip_->Streamed()) {
        stream_ = std::make_unique<AlStreamQueue>(source_, clip_);
        return;
    }
    alGenBuffers(1, &buffer_);
    const auto& samples = clip_->Samples();
    alBufferData(buffer_, clip_->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip_->SampleRate());
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
}

void AlVoice::Play(float offsetSeconds) {
    if (!clip_) return;
    output_->MakeCurrent();
    started_ = true;
    paused_ = false;
    if (stream_) {
        stream_->Start(offsetSeconds, loop_);
        return;
    }
    alSourceStop(source_);
    // Set on a stopped source, the offset takes effect at the play call below.
    alSourcef(source_, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(source_);
}

void AlVoice::Service() {
    if (!stream_ || !started_) return;
    output_->MakeCurrent();
    // paused_ lets the queue refill during a pause without restarting the source.
    stream_->Service(loop_, paused_);
}

void AlVoice::Pause() {
    paused_ = true;
    output_->MakeCurrent();
    alSourcePause(source_);
}

void AlVoice::Resume() {
    output_->MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Playing a source that is not paused would start it from the beginning.
    if (state == AL_PAUSED) alSourcePlay(source_);
    paused_ = false;
}

void AlVoice::Stop() {
    output_->MakeCurrent();
    // With this cleared, Finished reports false: a stopped voice does not count as one that ran
    // out.
    started_ = false;
    paused_ = false;
    if (stream_) {
        stream_->Stop();
        return;
    }
    alSourceStop(source_);
    alSourceRewind(source_);
}

void AlVoice::SetGain(float gain) {
    output_->MakeCurrent();
    alSourcef(source_, AL_GAIN, gain);
}

void AlVoice::SetLooping(bool loop) {
    // Kept for streams too: Service passes it on, so a change applies from the next chunk read.
    loop_ = loop;
    if (stream_) return;  // a queue loops by seeking its stream, never by AL_LOOPING
    output_->MakeCurrent();
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlVoice::SetListenerSpacePosition(Vec3 p) {
    output_->MakeCurrent();
    // Flipping z changes handedness: (1, 2, 5), five ahead in the game, becomes (1, 2, -5), as
    // OpenAL looks along negative z.
    alSource3f(source_, AL_POSITION, p.x, p.y, -p.z);
}

void AlVoice::SetDistances(float minDistance, float maxDistance) {
    output_->MakeCurrent();
    alSourcef(source_, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(source_, AL_MAX_DISTANCE, maxDistance);
}

float AlVoice::Offset() const {
    output_->MakeCurrent();
    if (stream_) return started_ ? stream_->Offset(loop_) : 0.0f;
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

bool AlVoice::Finished() const {
    if (!started_) return false;
    output_->MakeCurrent();
    if (stream_) return stream_->Drained();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A paused source reports AL_PAUSED, so a pause does not count as finished.
    return state == AL_STOPPED;
}

}  // namespace platform
