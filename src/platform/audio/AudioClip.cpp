// Decoding through libsndfile from memory, and the by-name clip cache.
#include "AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {

constexpr int kMaxSampleRate = 384000;

// A read-only view of the bytes for libsndfile's virtual I/O.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->bytes.size());
    sf_count_t base = whence == SEEK_CUR ? f->position : whence == SEEK_END ? size : 0;
    f->position = std::clamp<sf_count_t>(base + offset, 0, size);
    return f->position;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->bytes.size());
    sf_count_t n = std::clamp<sf_count_t>(size - f->position, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(out, f->bytes.data() + f->position, static_cast<std::size_t>(n));
    f->position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// By file path, so runtimes on different content folders never share an entry.
struct ClipCache {
    std::map<std::string, std::weak_ptr<const AudioClip>> live;
    // Files that did not decode: tried and logged once, not again at every Play (decoders
    // also leak a little on some damaged streams).
    std::set<std::string> broken;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

std::optional<std::string> ReadBinary(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view bytes, std::string_view name) {
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        Log::Warning("audio clip '", name, "': not a sound file libsndfile reads (",
                     sf_strerror(nullptr), ")");
        return nullptr;
    }
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> guard(sf, sf_close);
    // OpenAL plays mono and stereo only.
    if (info.channels < 1 || info.channels > 2 || info.samplerate < 1 ||
        info.samplerate > kMaxSampleRate) {
        Log::Warning("audio clip '", name, "': unsupported layout (", info.channels, " channels, ",
                     info.samplerate, " Hz)");
        return nullptr;
    }
    // Frame counts in headers lie in damaged files, so read until the data ends.
    std::vector<int16_t> samples;
    std::vector<int16_t> chunk(static_cast<std::size_t>(4096 * info.channels));
    sf_count_t got;
    while ((got = sf_readf_short(sf, chunk.data(), 4096)) > 0) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        if (static_cast<int64_t>(samples.size()) > kMaxSamples) {
            Log::Warning("audio clip '", name, "': longer than the ", kMaxSamples,
                         " samples allowed");
            return nullptr;
        }
    }
    if (samples.empty()) {
        Log::Warning("audio clip '", name, "': no sound data");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::string(name), info.channels, info.samplerate,
                                             std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto file = Resources::Resolve(resourcePath);
    std::optional<std::string> bytes;
    ClipCache& cache = Cache();
    const std::string key = file ? file->string() : std::string();
    if (file) {
        if (auto it = cache.live.find(key); it != cache.live.end()) {
            if (auto live = it->second.lock()) return live;
        }
        if (cache.broken.contains(key)) return nullptr;
        bytes = ReadBinary(*file);
    }
    if (!bytes) {
        Log::Warning("no audio clip named '", resourcePath, "'");
        return nullptr;
    }
    auto clip = Decode(*bytes, resourcePath);
    if (clip) {
        cache.live[key] = clip;
    } else {
        cache.broken.insert(key);
    }
    return clip;
}

}  // namespace platform
