// The truck copies' steps and penalty lookup, and their reflection for truck resources.
#include "TruckCargoController.h"

#include <algorithm>

#include "game/drive/DriveState.h"
#include "platform/core/Reflection.h"

namespace game {

// The id is ignored because the loaded flag is one shared DriveState value, not kept per job, so a
// start with any id clears it.
void TruckCargoController::OnStartMisson(const std::string& /*missionId*/) {
    DriveState::truckLoaded = false;
}

void TruckCargoController::OnFirstCheckPoint(const std::string& missionId) {
    // Set ahead of the search, so the truck counts as loaded even when no entry has this id.
    DriveState::truckLoaded = true;
    for (const Mission& mission : listOfMissions) {
        if (mission.missionId == missionId) mission.FirstCheckPoint();
    }
}

void TruckCargoController::OnLastCheckPoint(const std::string& missionId) {
    // The loop does not stop at the first match, so entries sharing an id all apply their step,
    // whereas the penalty lookup reads just the first of them.
    for (const Mission& mission : listOfMissions) {
        if (mission.missionId == missionId) mission.LastCheckPoint();
    }
}

float TruckCargoController::GetWrongTruckPenalty(const std::string& missionId) const {
    auto found = std::ranges::find(listOfMissions, missionId, &Mission::missionId);
    // A result of 0 can mean either an unlisted job or a listed one with no penalty.
    return found == listOfMissions.end() ? 0.0f : found->wrongTruckPenalty;
}

LONGHAUL_REGISTER_TYPE(TruckCargoController) {
    type.Base<platform::Behaviour>()
        .Field("listOfMissions", &TruckCargoController::listOfMissions)
        .Operation("OnStartMisson", &TruckCargoController::OnStartMisson)
        .Operation("OnFirstCheckPoint", &TruckCargoController::OnFirstCheckPoint)
        .Operation("OnLastCheckPoint", &TruckCargoController::OnLastCheckPoint)
        .Operation("GetWrongTruckPenalty", &TruckCargoController::GetWrongTruckPenalty);
}

}  // namespace game
