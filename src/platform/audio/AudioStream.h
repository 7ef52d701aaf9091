// Decodes a streamed clip a chunk at a time, for a voice that feeds the device as it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SndfileMemory.h"

namespace platform {

class AudioClip;

class AudioStream {
public:
    // Over the clip's encoded bytes; the clip must outlive the stream.
    explicit AudioStream(const AudioClip& clip);

    bool IsOpen() const { return static_cast<bool>(handle_); }
    // Up to `frames` frames into `out` (interleaved); 0 at the end of the data.
    int64_t Read(std::vector<int16_t>& out, int64_t frames);
    void Seek(int64_t frame);

private:
    MemoryFile file_;
    SF_INFO info_{};
    SndfileHandle handle_;
};

}  // namespace platform
