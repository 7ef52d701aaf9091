// The wheel readout's text and registration.
#include "DebugInfo.h"

#include <charconv>

#include "game/cockpit/SteeringWheel.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// The shortest text that reads back as the same number: "0.25", "-1", "0".
std::string ShortestText(float value) {
    // A float's shortest form fits well within 32 characters, so the conversion's error code is
    // not looked at.
    char text[32];
    // `to_chars` writes no terminating zero, so the string is built from the range up to the
    // returned end.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

std::string DebugInfo::Describe(const SteeringWheel& wheel) {
    return "Input value: " + ShortestText(wheel.GetInput()) +
           " Angle value: " + std::to_string(wheel.GetAngle()) +
           " Pressed: " + (wheel.isPressed() ? "True" : "False");
}

// Rebuilds the text on each update. Both references must be set: without the wheel, the label
// keeps whatever text it had.
void DebugInfo::Update() {
    platform::Text* label = debugText.Get();
    const SteeringWheel* wheel = steeringWheelController.Get();
    if (label && wheel) label->text = Describe(*wheel);
}

LONGHAUL_REGISTER_TYPE(DebugInfo) {
    type.Base<platform::Behaviour>()
        .Field("debugText", &DebugInfo::debugText)
        .Field("steeringWheelController", &DebugInfo::steeringWheelController);
}

}  // namespace game
