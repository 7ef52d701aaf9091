// One delivery job as the driving scene knows it: reward, truck type, spawn point, trailer and
// the object lists of its three steps.
#pragma once

#include <string>

#include "MissionEvent.h"
#include "game/core/VehicleType.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

struct Mission {
    std::string missionId;
    int reward = 0;
    float wrongTruckPenalty = 0;
    VehicleType compatibleTruckType = VehicleType::none;
    platform::Ref<platform::SceneObject> spawnPoint;
    // The prefab under Trailers/ the truck hauls on this job; empty = none.
    std::string trailer;
    MissionEvent onMissionStart;
    MissionEvent onFirstCheckPoint;
    MissionEvent onLastCheckPoint;

    // The three steps of a job, each applying its object lists.
    void StartMission() const { onMissionStart.Apply(); }
    void FirstCheckPoint() const { onFirstCheckPoint.Apply(); }
    void LastCheckPoint() const { onLastCheckPoint.Apply(); }
};

}  // namespace game
