// The game's window options from its command line.
#include "GameWindow.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/GameWindowBackend.h"

namespace longhaul {

std::unique_ptr<platform::Backend> MakeGameWindow(
    platform::Runtime& runtime, const LaunchOptions& options,
    const std::filesystem::path& screenshotFolder,
    std::function<std::string(const std::string&)> onCommand) {
    platform::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.phone = options.platform == "phone";
    window.clockStart = options.clockStart;
    window.screenshotFolder = screenshotFolder;
    window.onCommand = std::move(onCommand);
    // A script in a window sees the game frame by frame as headless runs do, so its pictures
    // do not depend on how busy the machine is.
    window.drawScreenshotsOnly = options.drawScreenshotsOnly;
    if (!options.script.empty()) window.fixedStepSeconds = platform::HeadlessBackend::kFrameSeconds;

    return platform::MakeWindowBackend(runtime, std::move(window));
}

}  // namespace longhaul
