// Raw pointer events of an element as event lists: down, drag, end of drag and up, each
// handed the pointer's PointerEventData.
#pragma once

#include "PointerHandler.h"
#include "UiEvent.h"
#include "platform/core/Component.h"

namespace platform {

class EventTrigger : public Component, public PointerHandler {
public:
    UiPointerEvent onPointerDown;
    UiPointerEvent onDrag;
    UiPointerEvent onEndDrag;
    UiPointerEvent onPointerUp;

    void OnPointerDown(const PointerEventData& event) override { onPointerDown.Invoke(event); }
    void OnDrag(const PointerEventData& event) override { onDrag.Invoke(event); }
    void OnEndDrag(const PointerEventData& event) override { onEndDrag.Invoke(event); }
    void OnPointerUp(const PointerEventData& event) override { onPointerUp.Invoke(event); }
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
