// The station reacts once per visit of the player's truck, however many colliders it has.
#include "RefuelController.h"

#include "game/core/Constants.h"
#include "game/drive/DriveScene.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {

// Turns the trigger events of a station into one offer to refuel. Enter and exit events are
// filtered by the truck's tag and passed to visit_, and only when it reports true does Offer
// switch the marker and the dialog together.
bool IsTruckBody(const platform::Collider& other) {
    return other.Owner().tag == Constants::TAG_TRUCK;
}

}  // namespace

void RefuelController::OnTriggerEnter(platform::Collider& other) {
    if (IsTruckBody(other) && visit_.Enter(other)) Offer(true);
}

void RefuelController::OnTriggerExit(platform::Collider& other) {
    if (IsTruckBody(other) && visit_.Exit(other)) Offer(false);
}

void RefuelController::OnDisable() {
    // With no truck inside there is no offer to withdraw, and the scene's dialog is left
    // untouched.
    if (!visit_.TruckInside()) return;
    visit_.Clear();
    Offer(false);
}

void RefuelController::Offer(bool truckInside) {
    if (meshRenderer) meshRenderer->SetEnabled(!truckInside);
    if (DriveScene* scene = DriveScene::Current()) scene->ShowRefuelDialog(truckInside);
}

LONGHAUL_REGISTER_TYPE(RefuelController) {
    type.Base<platform::Behaviour>().Field("meshRenderer", &RefuelController::meshRenderer);
}

}  // namespace game
