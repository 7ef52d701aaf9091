// The game's window, from its command line.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LaunchOptions.h"
#include "platform/backend/Backend.h"

namespace platform {
class Runtime;
}

namespace longhaul {

// `onCommand` answers a line typed into the developer overlay.
std::unique_ptr<platform::Backend> MakeGameWindow(
    platform::Runtime& runtime, const LaunchOptions& options,
    const std::filesystem::path& screenshotFolder,
    std::function<std::string(const std::string&)> onCommand);

}  // namespace longhaul
