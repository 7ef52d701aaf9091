// Small sound files made in code for the audio tests: a WAV by hand, an Ogg via libsndfile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace longhaul_test {

// A sine tone as 16-bit PCM, interleaved over `channels`.
std::vector<int16_t> Tone(int channels, int sampleRate, float seconds);
// A canonical 44-byte-header PCM WAV of the samples.
std::string WavBytes(const std::vector<int16_t>& samples, int channels, int sampleRate);
// The samples encoded as Ogg Vorbis by libsndfile; empty when it cannot write Vorbis.
std::string OggBytes(const std::vector<int16_t>& samples, int channels, int sampleRate);

}  // namespace longhaul_test
