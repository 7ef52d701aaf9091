// SDL events into the runtime's InputState: keys, mouse axes, pointers (mouse or touch),
// game controllers, and tilt emulated in phone mode.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TiltEmulator.h"
#include "platform/core/Input.h"

namespace platform {

class SdlInput {
public:
    // Axis units per pixel of mouse motion, and per notch of the wheel.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    static constexpr float kWheelAxisPerNotch = 0.1f;
    // Stick values inside this are read as centred.
    static constexpr float kStickDeadZone = 0.15f;
    // Pointer id of the desktop mouse; fingers count up from 0.
    static constexpr int kMousePointerId = -1;

    explicit SdlInput(bool phoneMode);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // `keyboardTaken`/`mouseTaken`: the developer overlay is using them this frame.
    void HandleEvent(const SDL_Event& event, InputState& state, bool keyboardTaken,
                     bool mouseTaken);
    // Writes this frame's axes, gamepad buttons and tilt; call after the events.
    void FinishFrame(InputState& state, float realDelta);
    // Lets go of every key and pointer (the window lost focus: no key stays stuck down).
    void ReleaseAll(InputState& state);

    int GamepadCount() const { return static_cast<int>(controllers_.size()); }

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    using Controller = std::unique_ptr<SDL_GameController, ControllerCloser>;

    void HandleKey(const SDL_KeyboardEvent& key, InputState& state);
    void HandleMouseButton(const SDL_MouseButtonEvent& button, InputState& state);
    void HandleMouseMotion(const SDL_MouseMotionEvent& motion, InputState& state, bool mouseTaken);
    void HandleFinger(const SDL_TouchFingerEvent& finger, InputState& state);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    void ApplyGamepads(InputState& state);
    // A pointer phase for the pointer known by `key` (a finger id, or the mouse).
    void Pointer(InputState& state, int64_t key, PointerPhase phase, Vec2 canvas);
    int PointerIdFor(int64_t key, bool allocate);
    static Vec2 WindowPointsToCanvas(Uint32 windowId, float x, float y);
    float StickAxis(SDL_GameControllerAxis axis) const;

    bool phone_;
    Vec2 mouseMotion_{0, 0};
    float wheel_ = 0;
    bool mouseDown_ = false;
    Vec2 lastMouseCanvas_{0, 0};
    std::map<int64_t, int> pointerIds_;  // finger (or mouse) to the id the game sees
    std::vector<Controller> controllers_;
    std::set<std::string> keysFromEvents_;
    TiltEmulator tilt_;
};

}  // namespace platform
