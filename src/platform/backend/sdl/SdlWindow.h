// The game window: an SDL window with an OpenGL 3.3 core context, vsync, fullscreen toggle,
// and the focus and minimise state that decides whether the app counts as paused.
#pragma once

#include <SDL.h>

#include "WindowOptions.h"

namespace platform {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (logged) when no window or no GL 3.3 core context can be made.
    bool Open(const WindowOptions& options);

    SDL_Window* Handle() const { return window_; }
    SDL_GLContext Context() const { return context_; }
    bool HasVsync() const { return vsync_; }

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // Size of the drawable in pixels (what GL draws and the canvas maps).
    void DrawableSize(int& width, int& height) const;
    // Tracks focus and minimise; true when the paused state changed.
    bool HandleWindowEvent(const SDL_WindowEvent& event);
    bool Paused() const { return !focused_ || minimised_; }

    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace platform
