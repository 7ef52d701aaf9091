// Shared set-up of the fuzz targets.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace longhaul::fuzz {

// Helpers the fuzz targets call before running an input and to check its outcome; a broken
// property ends the process through abort.
void QuietLog() {
    static const bool done = [] {
        platform::Log::SetConsoleLevel(platform::LogLevel::Error);
        return true;
    }();
    (void)done;
}

std::filesystem::path ContentDir() {
    return std::filesystem::path(LONGHAUL_SOURCE_DIR) / "content";
}

std::string AsText(const std::uint8_t* data, std::size_t size) {
    // The length is passed along, so zero bytes inside the input are kept.
    return std::string(reinterpret_cast<const char*>(data), size);
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace longhaul::fuzz
