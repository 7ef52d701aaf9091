// Key and axis state of the current frame.
#include "Input.h"

#include "Runtime.h"

namespace platform {
namespace {

// Keeps the input of one frame and answers queries on it. PressKey and ReleaseKey record changes
// beside the held set, and the static getters read the current runtime's state through State(), or
// a shared default state when no runtime runs. EndFrame drops the changes, so queries about them
// must come before it.
InputState& State() {
    static InputState fallback;
    Runtime* rt = Runtime::Current();
    return rt ? rt->InputNow() : fallback;
}

}  // namespace

void InputState::PressKey(const std::string& key) {
    // A repeated press of a key already held inserts nothing, so it does not count as pressed
    // again.
    if (held.insert(key).second) pressedThisFrame.insert(key);
}

void InputState::ReleaseKey(const std::string& key) {
    if (held.erase(key) > 0) releasedThisFrame.insert(key);
}

void InputState::EndFrame() {
    pressedThisFrame.clear();
    releasedThisFrame.clear();
    // Mouse motion and wheel are per-frame amounts; the backend sets them anew each frame.
    axes.erase("Mouse X");
    axes.erase("Mouse Y");
    axes.erase("Mouse ScrollWheel");
}

bool Input::GetKey(std::string_view key) { return State().held.contains(std::string(key)); }
bool Input::GetKeyDown(std::string_view key) {
    return State().pressedThisFrame.contains(std::string(key));
}
bool Input::GetKeyUp(std::string_view key) {
    return State().releasedThisFrame.contains(std::string(key));
}

float Input::GetAxis(std::string_view axis) {
    const auto& axes = State().axes;
    auto it = axes.find(std::string(axis));
    // An axis that is not set reads as 0, as "Mouse X" does right after EndFrame.
    return it == axes.end() ? 0.0f : it->second;
}

Vec3 Input::Acceleration() { return State().acceleration; }
int Input::TouchCount() { return static_cast<int>(State().pointersDown.size()); }

}  // namespace platform
