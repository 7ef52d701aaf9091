// The truck's fuel state; for now the shared tank reading the refuel resets and the cargo flag.
#pragma once

#include "game/drive/DriveState.h"
#include "platform/core/Behaviour.h"

namespace game {

class FuelController : public platform::Behaviour {
public:
    // Percent of the tank used: 0 is full, 100 empty; not clamped.
    static float currentGasTankState;
    // True while the truck carries the running job's cargo; the job's stops set it.
    static constexpr bool& truckLoaded = DriveState::truckLoaded;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
