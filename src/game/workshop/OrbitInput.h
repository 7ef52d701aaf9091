// The workshop camera's input of one frame from every device: a drag on the garage floor or
// the mouse wheel, two fingers, the arrow and letter keys, a gamepad's right stick and triggers.
#pragma once

#include "platform/core/Math.h"

namespace game {

class OrbitDragArea;

struct OrbitInput {
    // Axis units like "Mouse X" and "Mouse Y": x turns, y raises (up is positive).
    platform::Vec2 drag{0.0f};
    // Degrees of field of view to take away (zooming in is positive).
    float zoomIn = 0.0f;

    // `withKeys` is off while a panel over the garage wants the keys for itself.
    static OrbitInput Read(OrbitDragArea* area, bool withKeys, float deltaTime);
};

}  // namespace game
