// The HUD area dragged in the orbit view: a finger or mouse drag on it turns the orbit, the
// way the mouse's look axes do on a desktop.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace game {

class VehicleCameraController;

class OrbitTouchArea : public platform::Behaviour, public platform::PointerHandler {
public:
    // Look-axis units per canvas unit dragged: a drag across the screen is about a full turn.
    static constexpr float kAxisPerCanvasUnit = 0.06f;

    platform::Ref<VehicleCameraController> vehicleCameraController;

    void OnDrag(const platform::PointerEventData& event) override;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
