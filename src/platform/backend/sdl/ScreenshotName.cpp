// Screenshot file naming.
#include "ScreenshotName.h"

#include <ctime>
#include <string>

namespace platform {

// Formats the moment in local time to the second and returns the first name not yet on disk,
// trying the bare stamp, then "-2", "-3". Nothing is created here, so the name counts as used only
// once the caller writes it.
std::filesystem::path ScreenshotName::Next(const std::filesystem::path& folder,
                                           std::chrono::system_clock::time_point when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = std::string("longhaul-") + stamp;
    std::filesystem::path candidate = folder / (base + ".png");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = folder / (base + "-" + std::to_string(n) + ".png");
    }
    return candidate;
}

}  // namespace platform
