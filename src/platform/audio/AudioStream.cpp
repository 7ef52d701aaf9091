// A libsndfile handle of its own per stream, so voices playing one clip never share a position.
#include "AudioStream.h"

#include "AudioClip.h"

namespace platform {

AudioStream::AudioStream(const AudioClip& clip)
    : file_{clip.Encoded()}, handle_(OpenMemory(file_, info_)) {}

int64_t AudioStream::Read(std::vector<int16_t>& out, int64_t frames) {
    out.resize(static_cast<std::size_t>(frames * info_.channels));
    const sf_count_t got = handle_ ? sf_readf_short(handle_.get(), out.data(), frames) : 0;
    out.resize(static_cast<std::size_t>(got * info_.channels));
    return got;
}

void AudioStream::Seek(int64_t frame) {
    if (handle_) sf_seek(handle_.get(), frame, SEEK_SET);
}

}  // namespace platform
