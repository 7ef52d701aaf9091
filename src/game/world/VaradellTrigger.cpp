// The store opened once, on the first of the truck's colliders onto the forecourt.
#include "VaradellTrigger.h"

#include "game/core/Constants.h"
#include "game/ui/LoadScene.h"
#include "platform/core/Reflection.h"

namespace game {

void VaradellTrigger::OnTriggerEnter(platform::Collider& other) {
    if (storeOpening_ || !TruckVisit::IsPlayerTruck(other)) return;
    storeOpening_ = true;
    LoadScene::OpenScene(Constants::SCENE_TRUCK_STORE, false);
}

LONGHAUL_REGISTER_TYPE(VaradellTrigger) { type.Base<platform::Behaviour>(); }

}  // namespace game
