// The speeding-ticket panel of the HUD, opened from the speeding alert.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class PanelSpeedingTicketController : public platform::Behaviour {
public:
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
