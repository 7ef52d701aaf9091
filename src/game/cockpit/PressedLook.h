// The held look of an on-screen control: its face darkens and sinks while a finger or mouse
// holds it, or while one of its keys, gamepad buttons or its gamepad trigger is held.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Image;
}  // namespace platform

namespace game {

class PressedLook : public platform::Behaviour, public platform::PointerHandler {
public:
    static constexpr platform::Color kHeldTint{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr platform::Color kReleasedTint{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float kSink = 3.0f;  // canvas units the face moves down while held
    static constexpr float kAxisHeld = 0.5f;

    platform::Ref<platform::Image> face;
    // Key names as Input::GetKey takes them, gamepad buttons included ("W", "GamepadY").
    std::vector<std::string> keys;
    std::string axis;   // a gamepad trigger, or empty
    bool held = false;  // what the face shows

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

private:
    bool InputHeld() const;
    void Show(bool isHeld);

    bool pointerHeld_ = false;
    std::optional<platform::Vec2> releasedPosition_;  // read at start
};

}  // namespace game
