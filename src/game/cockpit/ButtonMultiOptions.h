// A fan of option buttons behind one main button; opening it folds the other groups that
// share its grandparent in the user interface.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

class ButtonMultiOptions : public platform::Behaviour {
public:
    float animationTime = 0;
    float offset = 0;
    float setp = 0;
    std::vector<platform::Ref<platform::RectTransform>> listOfButtonRects;
    bool visible = false;

    // The group's main button: folds an open group, opens a folded one.
    void OnButtonShowCamerasClicked();
    void ShowOptions();
    // Also sent by sibling groups and panels; a folded group stays as it is.
    void HideOptions();

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
