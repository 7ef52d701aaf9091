// Event translation and the per-frame state of mouse, gamepads and tilt.
#include "SdlInput.h"

#include <algorithm>
#include <cmath>

#include "SdlKeyNames.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasScaling.h"

namespace platform {
namespace {

// The mouse, in the finger-keyed pointer table.
constexpr int64_t kMouseKey = INT64_MIN;

// One row of the axis table: the SDL axis to poll, the key written in the input state's axes, and
// the factor applied after the dead zone. SDL's stick y grows downward, hence -1 for the two
// vertical rows.
struct AxisName {
    SDL_GameControllerAxis axis;
    const char* name;
    float sign;  // sticks read "up is positive", as the game's axes do
};

constexpr AxisName kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "GamepadLeftX", 1.0f},
    {SDL_CONTROLLER_AXIS_LEFTY, "GamepadLeftY", -1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTX, "GamepadRightX", 1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTY, "GamepadRightY", -1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "GamepadLeftTrigger", 1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "GamepadRightTrigger", 1.0f},
};

// A Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, so the
// result is clamped to keep both ends at exactly 1 in size.
float Normalised(Sint16 raw) { return std::max(static_cast<float>(raw) / 32767.0f, -1.0f); }

// Dead zone cut, then rescaled so the stick still reaches 1 at the rim.
float WithDeadZone(float v, float zone) {
    float magnitude = std::abs(v);
    if (magnitude <= zone) return 0.0f;
    // With a zone of 0.15, 0.575 becomes 0.425 / 0.85 = 0.5 and 1 stays 1, so the value grows from
    // 0 at the zone's edge without a jump. A zone of 0 leaves the value as it was.
    return std::copysign((magnitude - zone) / (1.0f - zone), v);
}

}  // namespace

SdlInput::SdlInput(bool phoneMode) : phone_(phoneMode) {}

SdlInput::~SdlInput() = default;

// On a high-density display the two units differ: with a 1280x720 window and a 2560x1440 drawable,
// point (100, 50) is pixel (200, 100). An unknown window or a zero size skips the scaling, which
// also avoids dividing by zero.
Vec2 SdlInput::WindowPointsToCanvas(Uint32 windowId, float x, float y) {
    // Mouse positions come in window points; the canvas maps drawable pixels.
    Vec2 pixel(x, y);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        if (w > 0 && h > 0 && pw > 0 && ph > 0) {
            pixel *= Vec2(static_cast<float>(pw) / static_cast<float>(w),
                          static_cast<float>(ph) / static_cast<float>(h));
        }
    }
    return CanvasScaling::ForScreen().WindowToCanvas(pixel);
}

void SdlInput::HandleEvent(const SDL_Event& e, InputState& state, bool keyboardTaken,
                           bool mouseTaken) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key that went down for the game still comes up for it, overlay or not.
            if (!keyboardTaken || e.type == SDL_KEYUP) HandleKey(e.key, state);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            // A release passes even when the overlay has the mouse, so a drag begun in the game
            // can end. HandleMouseButton drops it if the press never reached the game.
            if (!mouseTaken || e.type == SDL_MOUSEBUTTONUP) HandleMouseButton(e.button, state);
            break;
        case SDL_MOUSEMOTION: HandleMouseMotion(e.motion, state, mouseTaken); break;
        case SDL_MOUSEWHEEL:
            if (!mouseTaken) {
                float notches = e.wheel.preciseY;
                // A flipped wheel reports its notches with the sign reversed; undoing that keeps
                // one direction for the game.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                // Several wheel events can arrive in one frame, so they add up until FinishFrame
                // writes the axis and clears the sum.
                wheel_ += notches;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e.tfinger, state); break;
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        default: break;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, InputState& state) {
    // Auto-repeat would otherwise look like new presses of a key that never came up.
    if (key.repeat) return;
    std::string name = SdlKeyNames::ForScancode(key.keysym.scancode);
    if (name.empty()) return;
    if (key.state == SDL_PRESSED) {
        state.PressKey(name);
        // Remembers which names the keyboard holds, so that ReleaseAll can let go of exactly
        // these.
        keysFromEvents_.insert(name);
    } else {
        state.ReleaseKey(name);
        keysFromEvents_.erase(name);
    }
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button, InputState& state) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const bool down = button.state == SDL_PRESSED;
    // Only changes count. This drops a release whose press went to the overlay, and one that comes
    // after ReleaseAll has already ended the press.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    Pointer(state, kMouseKey, down ? PointerPhase::Down : PointerPhase::Up,
            WindowPointsToCanvas(button.windowID, static_cast<float>(button.x),
                                 static_cast<float>(button.y)));
}

void SdlInput::HandleMouseMotion(const SDL_MouseMotionEvent& motion, InputState& state,
                                 bool mouseTaken) {
    if (mouseTaken) return;
    // Relative motion is summed whether or not a button is held, since it feeds the mouse axes;
    // only the drag below needs the button.
    mouseMotion_ += Vec2(static_cast<float>(motion.xrel), static_cast<float>(motion.yrel));
    if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    Pointer(state, kMouseKey, PointerPhase::Drag,
            WindowPointsToCanvas(motion.windowID, static_cast<float>(motion.x),
                                 static_cast<float>(motion.y)));
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, InputState& state) {
    // The fractions are scaled by the drawable size, so 0.5 on a 1920 pixel wide screen is pixel
    // 960, and the points-to-pixels step the mouse needs does not apply.
    const DeviceState& d = Device::State();
    // Finger positions are fractions of the window.
    Vec2 pixel(finger.x * static_cast<float>(d.screenWidth),
               finger.y * static_cast<float>(d.screenHeight));
    Vec2 canvas = CanvasScaling::ForScreen().WindowToCanvas(pixel);
    PointerPhase phase = finger.type == SDL_FINGERDOWN ? PointerPhase::Down
                         : finger.type == SDL_FINGERUP ? PointerPhase::Up
                                                       : PointerPhase::Drag;
    Pointer(state, static_cast<int64_t>(finger.fingerId), phase, canvas);
}

// Gives the id the game sees for a pointer, or -2 if it is unknown and may not be added. The
// desktop mouse has its fixed id and never enters the table; in phone mode it is numbered like a
// finger.
int SdlInput::PointerIdFor(int64_t key, bool allocate) {
    if (key == kMouseKey && !phone_) return kMousePointerId;
    if (auto it = pointerIds_.find(key); it != pointerIds_.end()) return it->second;
    if (!allocate) return -2;
    // The lowest id not in use, as touch screens number their fingers.
    int id = 0;
    // With ids 0 and 1 down, lifting 0 frees it, and the next finger gets 0 again rather than 2.
    while (std::any_of(pointerIds_.begin(), pointerIds_.end(),
                       [&](const auto& p) { return p.second == id; }))
        ++id;
    pointerIds_[key] = id;
    return id;
}

void SdlInput::Pointer(InputState& state, int64_t key, PointerPhase phase, Vec2 canvas) {
    // Only a Down may claim a new id, so a stray drag or release cannot create a pointer.
    const int id = PointerIdFor(key, phase == PointerPhase::Down);
    if (id == -2) return;  // motion or release of a finger we never saw go down
    state.pointerQueue.push_back({phase, canvas, id});
    // Kept because the desktop mouse has no entry in pointersDown from which ReleaseAll could read
    // its last position.
    if (key == kMouseKey) lastMouseCanvas_ = canvas;
    // The desktop mouse is a pointer but not a touch.
    if (id == kMousePointerId) return;
    // The id is given back only on Up, after the event carrying it has been queued.
    if (phase == PointerPhase::Up) {
        state.pointersDown.erase(id);
        pointerIds_.erase(key);
    } else {
        state.pointersDown[id] = canvas;
    }
}

// Takes a device index, as the added event carries, whereas CloseController takes the instance id
// of the removed event. The instance id identifies an open pad, so duplicates are compared by it.
void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning("gamepad ", deviceIndex, " could not be opened: ", SDL_GetError());
        return;
    }
    SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    for (const Controller& open : controllers_) {
        // Connected before start-up, it is announced twice.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open.get())) == instance) {
            // SDL counts opens of the same pad, so this close only gives back the extra one and
            // the stored handle stays open.
            SDL_GameControllerClose(c);
            return;
        }
    }
    Log::Info("gamepad connected: ",
              SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
    controllers_.emplace_back(c);
}

void SdlInput::CloseController(SDL_JoystickID instance) {
    // Erasing the owning pointer closes the pad through ControllerCloser.
    std::erase_if(controllers_, [&](const Controller& c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == instance;
    });
}

float SdlInput::StickAxis(SDL_GameControllerAxis axis) const {
    // With several pads the one pushed furthest wins.
    float best = 0;
    for (const Controller& c : controllers_) {
        float v = Normalised(SDL_GameControllerGetAxis(c.get(), axis));
        // Compares sizes but keeps the sign: -0.8 on one pad beats 0.5 on another. Without pads
        // the result is 0.
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

// Polls the pads instead of following button events. Once a pad is unplugged, the next call
// therefore releases its buttons and zeroes its axes, unless another pad holds them.
void SdlInput::ApplyGamepads(InputState& state) {
    for (const SdlKeyNames::Button& b : SdlKeyNames::GamepadButtons()) {
        bool down = std::any_of(controllers_.begin(), controllers_.end(), [&](const Controller& c) {
            return SDL_GameControllerGetButton(c.get(), b.button) != 0;
        });
        if (down) {
            state.PressKey(b.name);
        } else {
            state.ReleaseKey(b.name);
        }
    }
    for (const AxisName& a : kAxes) {
        const bool trigger =
            a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        // Triggers rest at 0 and get no dead zone, so a light pull already counts.
        float v = WithDeadZone(StickAxis(a.axis), trigger ? 0.0f : kStickDeadZone) * a.sign;
        state.axes[a.name] = trigger ? std::max(v, 0.0f) : v;
    }
}

void SdlInput::FinishFrame(InputState& state, float realDelta) {
    state.axes["Mouse X"] = mouseMotion_.x * kMouseAxisPerPixel;
    // Screen y grows downward; the axis grows upward.
    state.axes["Mouse Y"] = -mouseMotion_.y * kMouseAxisPerPixel;
    state.axes["Mouse ScrollWheel"] = wheel_ * kWheelAxisPerNotch;
    // Motion and wheel belong to one frame; without the reset the axes would keep moving after the
    // mouse stops.
    mouseMotion_ = Vec2(0, 0);
    wheel_ = 0;
    // Must come before the tilt, which reads the GamepadLeftX value written here.
    ApplyGamepads(state);
    if (phone_) {
        // Gives -1, 0 or 1; holding both keys cancels out to 0.
        float keys = (state.held.contains("Right") ? 1.0f : 0.0f) -
                     (state.held.contains("Left") ? 1.0f : 0.0f);
        state.acceleration = tilt_.Update(keys, state.axes["GamepadLeftX"], realDelta);
    }
}

void SdlInput::ReleaseAll(InputState& state) {
    for (const std::string& key : keysFromEvents_) state.ReleaseKey(key);
    keysFromEvents_.clear();
    // Each touch ends with an Up at its last known place. With the table then emptied, later
    // motion or release of the same finger finds no id and is ignored.
    for (const auto& [key, id] : pointerIds_) {
        auto it = state.pointersDown.find(id);
        Vec2 at = it == state.pointersDown.end() ? Vec2(0, 0) : it->second;
        state.pointerQueue.push_back({PointerPhase::Up, at, id});
        state.pointersDown.erase(id);
    }
    pointerIds_.clear();
    // In phone mode the mouse sits in pointerIds_ and was released by the loop above; a second Up
    // here would be one too many.
    if (mouseDown_ && !phone_)
        state.pointerQueue.push_back({PointerPhase::Up, lastMouseCanvas_, kMousePointerId});
    mouseDown_ = false;
}

}  // namespace platform
