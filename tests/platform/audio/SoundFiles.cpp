// Sound file images for tests.
#include "SoundFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace longhaul_test {
namespace {

// Makes a sine test signal and packs it into sound file images held in memory. The WAV image is
// put together here, its number fields and samples appended low byte first. For Ogg, libsndfile
// does the encoding and reaches a growing byte string through five callbacks. These share one
// Sink, bytes plus a cursor, so seeking back and overwriting work as they would in a real file.
// The Sink has to outlive the libsndfile handle that points at it.
void PutLittle(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// libsndfile writes into this growing buffer.
struct Sink {
    std::string bytes;
    sf_count_t position = 0;
};

sf_count_t SinkLength(void* u) {
    return static_cast<sf_count_t>(static_cast<Sink*>(u)->bytes.size());
}
sf_count_t SinkSeek(sf_count_t offset, int whence, void* u) {
    auto* s = static_cast<Sink*>(u);
    sf_count_t base = whence == SEEK_CUR ? s->position : whence == SEEK_END ? SinkLength(u) : 0;
    s->position = base + offset;
    return s->position;
}
sf_count_t SinkRead(void* out, sf_count_t count, void* u) {
    auto* s = static_cast<Sink*>(u);
    // Clamps to what is left: with 10 bytes held and the cursor at 8, a request for 4 copies 2.
    sf_count_t n = std::max<sf_count_t>(0, std::min(count, SinkLength(u) - s->position));
    std::memcpy(out, s->bytes.data() + s->position, static_cast<std::size_t>(n));
    s->position += n;
    return n;
}
sf_count_t SinkWrite(const void* in, sf_count_t count, void* u) {
    auto* s = static_cast<Sink*>(u);
    auto end = static_cast<std::size_t>(s->position + count);
    // Grows the string only when the write runs past its end, so a rewrite after seeking back
    // replaces bytes in place and keeps what follows.
    if (s->bytes.size() < end) s->bytes.resize(end);
    std::memcpy(s->bytes.data() + s->position, in, static_cast<std::size_t>(count));
    s->position += count;
    return count;
}
sf_count_t SinkTell(void* u) { return static_cast<Sink*>(u)->position; }

}  // namespace

std::vector<int16_t> Tone(int channels, int sampleRate, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(sampleRate)));
    std::vector<int16_t> out;
    for (int i = 0; i < frames; ++i) {
        float v = std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) /
                           static_cast<float>(sampleRate));
        // Each further channel is quieter, with peaks of 12000, 6000 and 4000, so channels can be
        // told apart by level.
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<int16_t>(v * 12000.0f / static_cast<float>(c + 1)));
    }
    return out;
}

std::string WavBytes(const std::vector<int16_t>& samples, int channels, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus the samples.
    PutLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, static_cast<uint32_t>(channels), 2);
    PutLittle(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<uint32_t>(sampleRate * channels * 2), 4);
    PutLittle(out, static_cast<uint32_t>(channels * 2), 2);
    PutLittle(out, 16, 2);
    out += "data";
    PutLittle(out, dataBytes, 4);
    for (int16_t s : samples) PutLittle(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::string OggBytes(const std::vector<int16_t>& samples, int channels, int sampleRate) {
    SF_VIRTUAL_IO io{SinkLength, SinkSeek, SinkRead, SinkWrite, SinkTell};
    Sink sink;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    if (!sf) return {};
    // The count is in frames, not samples: 200 stereo samples make 100 frames.
    sf_writef_short(sf, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
    // Closing writes out what the encoder still holds, so the bytes are complete only after it.
    sf_close(sf);
    return sink.bytes;
}

}  // namespace longhaul_test
