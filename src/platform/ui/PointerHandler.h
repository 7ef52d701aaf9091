// Implemented by components that take pointer presses (buttons, toggles, sliders, event
// triggers, or a game behaviour of its own). A press goes to the nearest object up from the
// hit graphic that has an enabled handler; every handler on that object receives it.
#pragma once

#include "PointerEventData.h"

namespace platform {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    // Only once the pointer has moved while down.
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Down and up on the same handler's object, after OnPointerUp.
    virtual void OnPointerClick(const PointerEventData&) {}
    // After OnPointerUp (and a click) when the press dragged.
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace platform
