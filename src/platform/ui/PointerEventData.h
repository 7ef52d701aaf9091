// What a pointer handler learns about a press: where the pointer is, how far it moved since
// the last event, and where it went down. Positions are in shared canvas units.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct PointerEventData {
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
    int pointerId = 0;
};

}  // namespace platform
