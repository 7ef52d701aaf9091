// Reflection of the job record, so scene data can fill it.
#include "Mission.h"

#include "platform/core/Reflection.h"

namespace game {

// Registers the job record's fields, its three event lists among them, and its three steps as
// operations, each under a text name.
LONGHAUL_REGISTER_RECORD(Mission) {
    // Each string is the name a field is reached by, so renaming a member in C++ leaves the
    // registered name as it was.
    type.Field("missionId", &Mission::missionId)
        .Field("reward", &Mission::reward)
        .Field("wrongTruckPenalty", &Mission::wrongTruckPenalty)
        .Field("compatibleTruckType", &Mission::compatibleTruckType)
        .Field("spawnPoint", &Mission::spawnPoint)
        .Field("trailer", &Mission::trailer)
        .Field("onMissionStart", &Mission::onMissionStart)
        .Field("onFirstCheckPoint", &Mission::onFirstCheckPoint)
        .Field("onLastCheckPoint", &Mission::onLastCheckPoint)
        .Operation("StartMission", &Mission::StartMission)
        .Operation("FirstCheckPoint", &Mission::FirstCheckPoint)
        .Operation("LastCheckPoint", &Mission::LastCheckPoint);
}

}  // namespace game
