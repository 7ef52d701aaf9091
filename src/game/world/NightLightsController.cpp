// The night lamps following DayTimeController::nightLightsOn.
#include "NightLightsController.h"

#include "DayTimeController.h"
#include "platform/core/Reflection.h"

namespace game {

// Copies the static night flag to the listed lamps when it differs from the last value set. The
// empty shown_ equals neither true nor false, so the first call always writes.
void NightLightsController::Follow() {
    const bool night = DayTimeController::nightLightsOn;
    if (shown_ == night) return;
    shown_ = night;
    for (const auto& lamp : listOfLigths) {
        if (lamp) lamp->SetActive(night);
    }
}

LONGHAUL_REGISTER_TYPE(NightLightsController) {
    type.Base<platform::Behaviour>().Field("listOfLigths", &NightLightsController::listOfLigths);
}

}  // namespace game
