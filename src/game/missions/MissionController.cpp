// Resetting the checkpoints and starting the profile's job.
#include "MissionController.h"

#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace game {

std::string MissionController::missionId;

void MissionController::Setup() {
    if (platform::Runtime* runtime = platform::Runtime::Current()) {
        for (platform::SceneObject* checkPoint :
             runtime->FindObjectsWithTag(Constants::TAG_CHECK_POINT)) {
            checkPoint->SetActive(false);
        }
    }
    StartMission();
}

void MissionController::StartMission() {
    missionCompleted = false;
    missionId = UserProfile::GetInstance().lastMissionId;
    if (Mission* mission = missionPack.GetCurrentMission(missionId)) mission->StartMission();
}

LONGHAUL_REGISTER_TYPE(MissionController) {
    type.Base<platform::Behaviour>()
        .Static("missionId", &MissionController::missionId)
        .Field("missionPack", &MissionController::missionPack)
        .Field("compatibleVehicleType", &MissionController::compatibleVehicleType)
        .Field("missionCompleted", &MissionController::missionCompleted)
        .Operation("Setup", &MissionController::Setup)
        .Operation("StartMission", &MissionController::StartMission);
}

}  // namespace game
