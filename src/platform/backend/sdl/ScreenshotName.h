// File names for F12 screenshots: the local date and time, never overwriting an older one.
#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

class ScreenshotName {
public:
    // "longhaul-20250131-142501.png" in `folder`, with "-2", "-3"... when taken within a second.
    static std::filesystem::path Next(const std::filesystem::path& folder,
                                      std::chrono::system_clock::time_point when);
};

}  // namespace platform
