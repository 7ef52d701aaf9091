// Makes its toggles exclusive: switching one on switches the others off, and unless
// allowSwitchOff is set one of them always stays on.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Enabled toggles on active objects that name this group, in the order they were enabled.
    std::vector<Toggle*> Members() const;
    bool AnyTogglesOn() const;
    // Switches every other member off (each reporting its change when `notify`).
    void NotifyToggleOn(const Toggle& on, bool notify);
    // Puts the group in a valid state: at most one on, and one on unless switching off is allowed.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
