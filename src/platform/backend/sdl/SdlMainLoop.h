// The windowed main loop: poll events, run a runtime frame at the real frame time (the
// renderer draws through Runtime::drawHook), draw the developer overlay, swap. The local clock
// is the system's unless the options give it a start.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>

#include "DevOverlay.h"
#include "SdlInput.h"
#include "SdlWindow.h"
#include "WindowOptions.h"
#include "platform/backend/Backend.h"

namespace platform {

class Runtime;

class SdlMainLoop final : public Backend {
public:
    SdlMainLoop(Runtime& runtime, WindowOptions options);
    ~SdlMainLoop() override;
    SdlMainLoop(const SdlMainLoop&) = delete;
    SdlMainLoop& operator=(const SdlMainLoop&) = delete;

    // Starts SDL and opens the window; false (logged) when there is no display or no GL.
    bool Open() override;
    // While the app is paused (focus lost or minimised) the game does not advance: only events
    // run.
    bool RunFrame() override { return RunFrame({}); }
    // `perFrame` runs after input and before the runtime's frame, also while paused.
    bool RunFrame(const std::function<void()>& perFrame);
    // Drawn afresh by the options' writer, so the picture is the current state.
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;

    SdlWindow& Window() { return window_; }
    SdlInput& Input() { return input_; }
    DevOverlay& Overlay() { return overlay_; }

private:
    // Shuts SDL down after every other member has let go of it.
    struct SdlSession {
        bool started = false;
        ~SdlSession();
    };

    void HandleEvent(const SDL_Event& event);
    void HandleHotKey(SDL_Scancode scancode);
    void SetPaused(bool paused);
    void SyncDevice();
    void ClearFrame();
    void TakeScreenshot();
    void PaceFrame(std::chrono::steady_clock::time_point frameStart);

    SdlSession session_;
    Runtime& runtime_;
    WindowOptions options_;
    SdlWindow window_;
    SdlInput input_;
    DevOverlay overlay_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool opened_ = false;
    bool quit_ = false;
    bool screenshotPending_ = false;
    bool screenSaverOff_ = false;
};

}  // namespace platform
