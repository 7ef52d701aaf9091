// The shared tank reading and its reflection, so the console and tests can set it.
#include "FuelController.h"

#include "platform/core/Reflection.h"

namespace game {

float FuelController::currentGasTankState = 0.0f;

LONGHAUL_REGISTER_TYPE(FuelController) {
    type.Base<platform::Behaviour>()
        .Static("currentGasTankState", &FuelController::currentGasTankState)
        .Static("truckLoaded", &FuelController::truckLoaded);
}

}  // namespace game
