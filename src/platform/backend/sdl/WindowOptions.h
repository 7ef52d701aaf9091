// What the command line decides about the window: size, fullscreen, phone mode, and the
// hooks the app plugs in (renderer set-up, screenshot writer, console line handler).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // The mouse acts as a finger and the game takes its phone and tablet branches.
    bool phone = false;
    bool vsync = true;
    std::string title = "Longhaul";
    // Each frame moves the game on by this many seconds instead of the real time since the
    // last one, so a script sees the same game however fast the machine draws; none: real time.
    std::optional<double> fixedStepSeconds;
    // Frames run without being drawn or shown; a screenshot still draws the state it shows.
    // Picture checks under the software renderer spend their time on the pictures they check.
    bool drawScreenshotsOnly = false;
    // The local clock starts here and moves on with real time; empty: the system clock.
    std::optional<std::chrono::system_clock::time_point> clockStart;
    // F12 writes here; the renderer supplies the writer, which draws the current state afresh
    // (true when the PNG was written).
    std::filesystem::path screenshotFolder = ".";
    std::function<bool(const std::filesystem::path&)> writeScreenshot;
    // Run with the GL context current: after the window opens (make the renderer here)
    // and before it closes (let the renderer go here).
    std::function<void()> onWindowOpen;
    std::function<void()> onWindowClose;
    // A line typed into the developer overlay's command line; the reply is shown under it.
    std::function<std::string(const std::string&)> onCommand;
};

}  // namespace platform
