// Mixing of the on-screen controls and the gamepad into the player's vehicle input.
#include "PlayerControls.h"

#include <algorithm>

#include "PedalButton.h"
#include "SteeringWheel.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {

namespace {

// Every LateUpdate reads the on-screen buttons, the gamepad axes and, when it is the chosen
// steering source, the wheel, and overwrites the shared static vehicle input with the result.
// Nothing is carried over here between frames, so a released control drops out by itself. While a
// bot holds the input the method writes nothing.
float ValueOf(const platform::Ref<PedalButton>& button) { return button ? button->input : 0.0f; }

}  // namespace

void PlayerControls::LateUpdate() {
    using platform::Input;
    using platform::VehiclePlayerInput;
    if (VehiclePlayerInput::heldByBot) return;
    // The stronger source wins and the two are not added: a pedal at 0.4 with the trigger at 0.7
    // gives 0.7.
    VehiclePlayerInput::throttle =
        std::max(ValueOf(gasButton), Input::GetAxis("GamepadRightTrigger"));
    VehiclePlayerInput::brake =
        std::max(ValueOf(brakeButton), Input::GetAxis("GamepadLeftTrigger"));
    VehiclePlayerInput::handbrake = ValueOf(handbrakeButton);
    // Never below 1: a button at 0.2 gives 0.5, raised to 1, while 0.6 gives 1.5 and a full press
    // 2.5.
    VehiclePlayerInput::boost = std::clamp(ValueOf(boostButton) * kMaxBoost, 1.0f, kMaxBoost);

    // Opposite buttons cancel out. The sum is not clamped here: right at 1 with the stick at 0.5
    // gives 1.5.
    float steer = ValueOf(rightButton) - ValueOf(leftButton) + Input::GetAxis("GamepadLeftX");
    // The tilt term is the vehicle's own to add, in tilt mode only.
    if (steeringWheel &&
        platform::VehicleInputSettings::steeringSource == platform::SteeringSource::Wheel) {
        steer += steeringWheel->GetInput();
    }
    VehiclePlayerInput::steer = steer;
}

void PlayerControls::OnDisable() { platform::VehiclePlayerInput::Reset(); }

LONGHAUL_REGISTER_TYPE(PlayerControls) {
    type.Base<platform::Behaviour>()
        .Field("gasButton", &PlayerControls::gasButton)
        .Field("brakeButton", &PlayerControls::brakeButton)
        .Field("leftButton", &PlayerControls::leftButton)
        .Field("rightButton", &PlayerControls::rightButton)
        .Field("handbrakeButton", &PlayerControls::handbrakeButton)
        .Field("boostButton", &PlayerControls::boostButton)
        .Field("steeringWheel", &PlayerControls::steeringWheel);
}

}  // namespace game
