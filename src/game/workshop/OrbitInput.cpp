// Mixing the devices into one orbit and zoom amount.
#include "OrbitInput.h"

#include <string_view>

#include "OrbitDragArea.h"
#include "platform/core/Input.h"

namespace game {

namespace {

using platform::Input;

// A held key or a full stick: like a steady drag of 30 window pixels a frame.
constexpr float kHeldAxis = 3.0f;
constexpr float kDegreesPerWheelUnit = 40.0f;  // 4 degrees a notch
constexpr float kDegreesPerPinchUnit = 1.0f;
constexpr float kZoomDegreesPerSecond = 40.0f;

float KeyAxis(std::string_view negative, std::string_view altNegative, std::string_view positive,
              std::string_view altPositive) {
    const bool down = Input::GetKey(negative) || Input::GetKey(altNegative);
    const bool up = Input::GetKey(positive) || Input::GetKey(altPositive);
    return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

}  // namespace

OrbitInput OrbitInput::Read(OrbitDragArea* area, bool withKeys, float deltaTime) {
    OrbitInput input;
    if (area) {
        input.drag = area->TakeDrag();
        input.zoomIn = area->TakePinch() * kDegreesPerPinchUnit;
    }
    input.zoomIn += Input::GetAxis("Mouse ScrollWheel") * kDegreesPerWheelUnit;
    if (!withKeys) return input;
    // Up raises the camera, as a drag down does.
    const platform::Vec2 keys(KeyAxis("Left", "A", "Right", "D"), KeyAxis("Up", "W", "Down", "S"));
    const platform::Vec2 stick(Input::GetAxis("GamepadRightX"), -Input::GetAxis("GamepadRightY"));
    input.drag += (keys + stick) * kHeldAxis;
    const float zoomKeys = KeyAxis("Q", "GamepadLeftShoulder", "E", "GamepadRightShoulder") +
                           Input::GetAxis("GamepadRightTrigger") -
                           Input::GetAxis("GamepadLeftTrigger");
    input.zoomIn += zoomKeys * kZoomDegreesPerSecond * deltaTime;
    return input;
}

}  // namespace game
