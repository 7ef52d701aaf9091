// Window and context creation, and window-state bookkeeping.
#include "SdlWindow.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// Makes the game's window with its OpenGL context and keeps the two flags that decide whether the
// app is paused. Open has to succeed before there is anything to draw into; until a window exists,
// the fullscreen and size calls fall back to false, nothing or 0 x 0. Window events then pass
// through HandleWindowEvent, which updates the flags. The context goes before its window here, and
// this also releases a window left by an Open that failed at the context.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!window_) {
        Log::Error("window: cannot be created: ", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error("window: no OpenGL 3.3 core context: ", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, hence the MakeCurrent first. vsync_
    // records what the driver accepted, not what was asked for.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (options.vsync && !vsync_) Log::Info("window: no vsync here, frames are paced by the clock");
    return true;
}

bool SdlWindow::IsFullscreen() const {
    // The desktop fullscreen flag contains the plain fullscreen bit, so this one test covers both
    // modes.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (!window_) return;
    // The desktop's own mode: no mode switch, and the window keeps its size for later.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("window: fullscreen switch failed: ", SDL_GetError());
    }
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

bool SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (!window_ || event.windowID != SDL_GetWindowID(window_)) return false;
    const bool wasPaused = Paused();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: break;
    }
    // Only a change of the combined state counts: losing focus returns true, and a minimise right
    // after it returns false because the app was already paused.
    return Paused() != wasPaused;
}

}  // namespace platform
