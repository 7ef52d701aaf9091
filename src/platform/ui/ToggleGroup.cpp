// Exclusive toggles.
#include "ToggleGroup.h"

#include "Toggle.h"
#include "platform/core/Reflection.h"

namespace platform {

// Built anew on every call from the enabled selectables, so no member list has to be kept in step
// when a toggle is disabled or its group field changes.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (Selectable* s : Selectable::AllEnabled()) {
        auto* t = dynamic_cast<Toggle*>(s);
        if (t && t->group.Get() == this && t->IsActiveAndEnabled()) members.push_back(t);
    }
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Toggle* t : Members()) {
        if (t->isOn) return true;
    }
    return false;
}

void ToggleGroup::NotifyToggleOn(const Toggle& on, bool notify) {
    for (Toggle* t : Members()) {
        // Works only while `on` already has isOn set; otherwise the last member on would refuse to
        // go off.
        if (t != &on && t->isOn) t->SetIsOn(false, notify);
    }
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = Members();
    Toggle* firstOn = nullptr;
    for (Toggle* t : members) {
        if (t->isOn) {
            firstOn = t;
            break;
        }
    }
    if (!firstOn && !allowSwitchOff && !members.empty()) {
        members.front()->SetIsOn(true);
        return;
    }
    // Several may start on: with A off, B on and C on, B stays and C goes off.
    if (firstOn) NotifyToggleOn(*firstOn, true);
}

LONGHAUL_REGISTER_TYPE(ToggleGroup) {
    type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace platform
