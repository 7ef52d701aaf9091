// Decoding through libsndfile from memory, and the by-name clip cache.
#include "AudioClip.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "SndfileMemory.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {

// Turns a resource path or bytes in memory into a shared clip that is either fully decoded or kept
// encoded for streaming. Load looks in the cache, reads the file and hands its image to
// OpenStreamed, which keeps a long one encoded and passes a short one to Decode. Both routes go
// through OpenPlayable, so a clip made from file bytes has one or two channels and an accepted
// sample rate. Samples decodes a streamed clip later, when it is first asked for.
constexpr int kMaxSampleRate = 384000;

// By file path, so runtimes on different content folders never share an entry.
struct ClipCache {
    // Weak pointers let a clip be freed once its last user drops it; the expired entry stays until
    // a later successful Load of the same path replaces it.
    std::map<std::string, std::weak_ptr<const AudioClip>> live;
    // Files that did not decode: tried and logged once, not again at every Play (decoders
    // also leak a little on some damaged streams).
    std::set<std::string> broken;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// One read of the known size: a song's megabyte through a string stream costs milliseconds.
std::optional<std::string> ReadBinary(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Opening with ate puts the position at the end, so tellg gives the file size; its failure
    // value of -1 is caught before it can become a length.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A short read sets the fail bit, so a file that shrank after it was measured counts as
    // unreadable instead of ending in zero bytes.
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool PlayableLayout(const SF_INFO& info, std::string_view name) {
    // OpenAL plays mono and stereo only.
    if (info.channels >= 1 && info.channels <= 2 && info.samplerate >= 1 &&
        info.samplerate <= kMaxSampleRate) {
        return true;
    }
    Log::Warning("audio clip '", name, "': unsupported layout (", info.channels, " channels, ",
                 info.samplerate, " Hz)");
    return false;
}

SndfileHandle OpenPlayable(MemoryFile& file, SF_INFO& info, std::string_view name) {
    SndfileHandle sf = OpenMemory(file, info);
    if (!sf) {
        Log::Warning("audio clip '", name, "': not a sound file libsndfile reads (",
                     sf_strerror(nullptr), ")");
        return sf;
    }
    // Closing the handle here lets callers test only for an empty one; the reason has been logged
    // by then.
    if (!PlayableLayout(info, name)) sf.reset();
    return sf;
}

// Frame counts in headers lie in damaged files, so read until the data ends.
std::optional<std::vector<int16_t>> ReadAll(SNDFILE* sf, const SF_INFO& info,
                                            std::string_view name) {
    std::vector<int16_t> samples;
    // Room for 4096 frames, which is 8192 values in stereo. sf_readf_short counts frames, so its
    // result is multiplied by the channels to get samples.
    std::vector<int16_t> chunk(static_cast<std::size_t>(4096 * info.channels));
    sf_count_t got;
    while ((got = sf_readf_short(sf, chunk.data(), 4096)) > 0) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        // Checked after each append, so the vector passes the limit by one chunk at most before
        // decoding is given up.
        if (static_cast<int64_t>(samples.size()) > AudioClip::kMaxSamples) {
            Log::Warning("audio clip '", name, "': longer than the ", AudioClip::kMaxSamples,
                         " samples allowed");
            return std::nullopt;
        }
    }
    if (samples.empty()) {
        Log::Warning("audio clip '", name, "': no sound data");
        return std::nullopt;
    }
    return samples;
}

// A long, well-formed file image becomes a streamed clip; anything else decodes whole.
std::shared_ptr<const AudioClip> OpenStreamed(std::string bytes, std::string_view name) {
    // The image moves into a shared string before it is opened, because MemoryFile only views the
    // bytes; the streamed clip then takes over this string without a copy.
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    MemoryFile file{*encoded};
    SF_INFO info{};
    if (!OpenPlayable(file, info, name)) return nullptr;
    const int64_t frames = info.frames;
    // The comparison is strict: at 44100 Hz, 88200 frames (exactly 2 s) still decode whole and
    // 88201 are streamed.
    const bool longEnough = static_cast<float>(frames) >
                            AudioClip::kStreamAboveSeconds * static_cast<float>(info.samplerate);
    // A header that claims more than kMaxSamples also leads to a whole decode, so ReadAll judges
    // the data really present and not the claim.
    if (!longEnough || frames * info.channels > AudioClip::kMaxSamples) {
        return AudioClip::Decode(*encoded, name);
    }
    return std::make_shared<const AudioClip>(std::string(name), info.channels, info.samplerate,
                                             frames, std::move(encoded));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(static_cast<int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

// Needs a non-null image, since Samples dereferences it; decoded_ starts false to override the
// default that suits clips built from samples.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, int64_t frames,
                     std::shared_ptr<const std::string> encoded)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      encoded_(std::move(encoded)),
      decoded_(false) {}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!decoded_) {
        // Set before the attempt, so a failed decode also counts as done and later calls return
        // the empty vector at once.
        decoded_ = true;
        MemoryFile file{*encoded_};
        SF_INFO info{};
        if (SndfileHandle sf = OpenMemory(file, info)) {
            samples_ = ReadAll(sf.get(), info, name_).value_or(std::vector<int16_t>());
        }
    }
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view bytes, std::string_view name) {
    MemoryFile file{bytes};
    SF_INFO info{};
    SndfileHandle sf = OpenPlayable(file, info, name);
    if (!sf) return nullptr;
    auto samples = ReadAll(sf.get(), info, name);
    if (!samples) return nullptr;
    return std::make_shared<const AudioClip>(std::string(name), info.channels, info.samplerate,
                                             std::move(*samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto file = Resources::Resolve(resourcePath);
    std::optional<std::string> bytes;
    ClipCache& cache = Cache();
    const std::string key = file ? file->string() : std::string();
    if (file) {
        if (auto it = cache.live.find(key); it != cache.live.end()) {
            // An expired entry locks to null, and the file is then read again.
            if (auto live = it->second.lock()) return live;
        }
        if (cache.broken.contains(key)) return nullptr;
        bytes = ReadBinary(*file);
    }
    // Covers an unresolved path and an unreadable file alike. Neither enters the broken set, so a
    // later Load tries again.
    if (!bytes) {
        Log::Warning("no audio clip named '", resourcePath, "'");
        return nullptr;
    }
    auto clip = OpenStreamed(std::move(*bytes), resourcePath);
    if (clip) {
        cache.live[key] = clip;
    } else {
        cache.broken.insert(key);
    }
    return clip;
}

}  // namespace platform
