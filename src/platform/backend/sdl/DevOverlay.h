// The developer overlay (F1): frame time, the object tree, the reflected fields of the
// selected object, and a command line whose lines go to a callback. Never the game's UI.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Runtime;
class Component;

class DevOverlay {
public:
    DevOverlay() = default;
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // Needs the window's GL context current; false (logged) if the GL side fails.
    bool Init(SDL_Window* window, SDL_GLContext context);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible && ready_; }
    void Toggle() { SetVisible(!visible_); }

    void ProcessEvent(const SDL_Event& event);
    // While shown, typing and clicking in the overlay do not reach the game.
    bool WantsKeyboard() const;
    bool WantsMouse() const;

    // Draws over the finished frame when visible.
    void Draw(Runtime& runtime, float frameSeconds);
    // Vertices the overlay drew last frame; 0 when it drew nothing.
    int DrawnVertices() const { return drawnVertices_; }

    void Select(SceneObject* object) { selected_ = object; }
    SceneObject* Selected() const { return selected_.Get(); }

    // Receives each command line; its reply is shown below the input.
    std::function<std::string(const std::string&)> onCommand;
    // Runs a line as if typed: into the transcript, through onCommand, reply after it.
    void Submit(const std::string& line);
    const std::deque<std::string>& Transcript() const { return transcript_; }

private:
    void DrawFrameTime(float frameSeconds);
    void DrawTree(Runtime& runtime);
    void DrawNode(SceneObject& object);
    void DrawInspector();
    void DrawComponent(Component& component, int index);
    void DrawCommandLine();

    bool ready_ = false;
    bool visible_ = false;
    int drawnVertices_ = 0;
    Ref<SceneObject> selected_;
    std::array<float, 120> frameTimes_{};
    std::size_t frameCursor_ = 0;
    std::size_t framesSeen_ = 0;
    // Text being edited per field, kept while its box is active.
    std::map<std::string, std::string> edits_;
    std::string activeEdit_;
    std::string fieldError_;
    std::string command_;
    std::deque<std::string> transcript_;
};

}  // namespace platform
