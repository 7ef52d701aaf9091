// A pressable button: a tap (down and up on it) runs onClick while it is interactable.
#pragma once

#include "Selectable.h"
#include "UiEvent.h"

namespace platform {

class Button : public Selectable {
public:
    UiAction onClick;

    // Runs onClick as a tap would; false, doing nothing, when not interactable.
    bool Press();
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace platform
