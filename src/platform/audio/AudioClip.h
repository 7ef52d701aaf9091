// A decoded sound (16-bit interleaved samples) loaded from WAV or Ogg Vorbis by resource
// path; decoding takes any bytes and answers none for what it cannot read.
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

    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

    // Decodes a whole file image; `name` labels the log line on failure.
    static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string_view name);
    // A clip below content/resources ("Audio/Radio/en-01.ogg"); clips still in use by
    // someone are shared rather than decoded again, and a file that failed is not retried.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<int16_t> samples_;
};

}  // namespace platform
