// The virtual I/O callbacks over a read-only view.
#include "SndfileMemory.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Lets libsndfile read a byte view as if it were a file. OpenMemory passes the address of the
// MemoryFile as user data, and reads and seeks move the position stored there, so each handle
// needs a MemoryFile of its own that stays at the same address while the handle is open.
sf_count_t MemoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->bytes.size());
    sf_count_t base = whence == SEEK_CUR ? f->position : whence == SEEK_END ? size : 0;
    // Clamped to the data: in a 100-byte view a seek to 120 lands on 100, where MemoryRead returns
    // 0.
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

}  // namespace

SndfileHandle OpenMemory(MemoryFile& file, SF_INFO& info) {
    static SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    info = SF_INFO{};
    return SndfileHandle(sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
}

}  // namespace platform
