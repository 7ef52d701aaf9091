// The open floor of the garage on screen, behind the menus: a press there (mouse or fingers)
// turns and raises the camera, and two fingers pinch to zoom. Presses on widgets never reach it.
#pragma once

#include <unordered_map>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandler.h"

namespace game {

class OrbitDragArea : public platform::Behaviour, public platform::PointerHandler {
public:
    // Canvas units to the units of the mouse axes (one window pixel at the reference size).
    static constexpr float kAxisPerCanvasUnit = 0.1f;

    bool WantsFrameHooks() const override { return false; }
    void OnDisable() override;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

    // One finger's (or the mouse's) motion since the last call, in axis units.
    platform::Vec2 TakeDrag();
    // How much two fingers spread apart since the last call, in axis units (closing: below 0).
    float TakePinch();

private:
    std::unordered_map<int, platform::Vec2> pointers_;
    platform::Vec2 drag_{0.0f};
    float pinch_ = 0.0f;
};

}  // namespace game
