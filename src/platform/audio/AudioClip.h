// A sound (16-bit interleaved samples) loaded from WAV or Ogg Vorbis by resource path;
// decoding takes any bytes and answers none for what it cannot read. A long clip loaded by
// path stays encoded: voices stream it, so playing it never decodes the whole file at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClip {
public:
    // The longest clip accepted (in samples of all channels): ten minutes of 48 kHz stereo.
    static constexpr int64_t kMaxSamples = int64_t{48000} * 2 * 600;
    // Longer clips loaded by path are streamed (a 180 s song decodes in about 270 ms).
    static constexpr float kStreamAboveSeconds = 2.0f;

    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

    // Decodes a whole file image; `name` labels the log line on failure.
    static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string_view name);
    // A streamed clip over a file image; its length is what the file's header says.
    AudioClip(std::string name, int channels, int sampleRate, int64_t frames,
              std::shared_ptr<const std::string> encoded);

    // A clip below content/resources ("Audio/Radio/en-01.ogg"); clips still in use by
    // someone are shared rather than decoded again, and a file that failed is not retried.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    // Every sample; a streamed clip decodes them all at the first call (tools and tests).
    const std::vector<int16_t>& Samples() const;
    bool Streamed() const { return encoded_ != nullptr; }
    // The file image of a streamed clip (empty otherwise).
    std::string_view Encoded() const { return encoded_ ? *encoded_ : std::string_view(); }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    std::shared_ptr<const std::string> encoded_;
    mutable std::vector<int16_t> samples_;
    mutable bool decoded_ = true;
};

}  // namespace platform
