// Puts its object, and with `recursive` every descendant, on a named rendering layer each time
// the object becomes active.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class SetLayer : public platform::Behaviour {
public:
    std::string layerName;
    bool recursive = false;

    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
