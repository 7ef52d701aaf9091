// Hands the HUD's pedals, wheel and a gamepad to the vehicle physics every frame, as the
// player's throttle, brake, steering, handbrake and boost.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class PedalButton;
class SteeringWheel;

class PlayerControls : public platform::Behaviour {
public:
    static constexpr float kMaxBoost = 2.5f;

    // Any of them may be missing from a layout; a missing one counts as released.
    platform::Ref<PedalButton> gasButton;
    platform::Ref<PedalButton> brakeButton;
    platform::Ref<PedalButton> leftButton;
    platform::Ref<PedalButton> rightButton;
    platform::Ref<PedalButton> handbrakeButton;
    platform::Ref<PedalButton> boostButton;
    platform::Ref<SteeringWheel> steeringWheel;

    // After the updates, so the pedals and the wheel have moved for this frame.
    void LateUpdate() override;
    // A HUD that goes away lets go of every control.
    void OnDisable() override;
};

}  // namespace game
