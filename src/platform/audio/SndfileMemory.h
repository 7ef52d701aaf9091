// libsndfile reading from bytes in memory, shared by whole-clip decoding and streaming.
#pragma once

#include <sndfile.h>

#include <memory>
#include <string_view>

namespace platform {

// The bytes must outlive the handle; `file` keeps the read position for libsndfile.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;
};

using SndfileHandle = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// Opened for reading, or an empty handle (sf_strerror(nullptr) says why).
SndfileHandle OpenMemory(MemoryFile& file, SF_INFO& info);

}  // namespace platform
