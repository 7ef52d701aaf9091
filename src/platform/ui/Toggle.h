// An on/off switch, optionally one of an exclusive group; its graphic (a check mark) shows
// while it is on.
#pragma once

#include "Selectable.h"
#include "UiEvent.h"
#include "platform/core/Ref.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable {
public:
    bool isOn = true;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    UiBoolEvent onValueChanged;

    // Sets the value as code would. A group that must keep one on keeps this one on when it
    // is the last; switching on switches the rest of the group off first.
    void SetIsOn(bool on, bool notify = true);
    // A tap: flips the value when interactable; false when nothing changed.
    bool Tap();

    void OnPointerClick(const PointerEventData& event) override;
    void Refresh() override;
    void OnEnable() override;

private:
    void ShowGraphic();
};

}  // namespace platform
