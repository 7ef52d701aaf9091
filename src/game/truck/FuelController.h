// The truck's fuel state; for now the shared tank reading the refuel resets.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class FuelController : public platform::Behaviour {
public:
    // Percent of the tank used: 0 is full, 100 empty; not clamped.
    static float currentGasTankState;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
