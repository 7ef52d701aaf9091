// Base of the widgets a player presses: Button, Toggle, Slider. It knows whether it can be
// used (its own flag and the canvas groups above it) and shows its state by tinting its
// target graphic.
#pragma once

#include <optional>
#include <vector>

#include "Graphic.h"
#include "PointerHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the graphic on this object
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

    // Its flag, every canvas group above it, and being enabled on an active object.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    Graphic* TargetGraphic() const;

    // Brings the look in line with the state and fields; the UI system calls it each frame
    // so that fields changed by scene data or the console show.
    virtual void Refresh();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameHooks() const override { return false; }

    // Enabled selectables on live objects, in the order they were enabled.
    static const std::vector<Selectable*>& AllEnabled();

protected:
    // Shows a state; runs only when the state differs from the one last shown.
    virtual void DoStateTransition(SelectionState state);

private:
    bool pressed_ = false;
    std::optional<SelectionState> shown_;
};

}  // namespace platform
