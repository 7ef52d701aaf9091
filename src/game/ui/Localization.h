// Localises the text label on its object by its own key whenever the label becomes active.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class Localization : public platform::Behaviour {
public:
    std::string key;

    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
