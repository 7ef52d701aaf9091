// The job list panel's controller as far as the driving scene needs it: the scene's jobs, the
// truck type the shown job needs, and starting the profile's job.
#pragma once

#include <string>

#include "MissionsPack.h"
#include "game/core/VehicleType.h"
#include "platform/core/Behaviour.h"

namespace game {

class MissionController : public platform::Behaviour {
public:
    // The id of the job running now.
    static std::string missionId;

    MissionsPack missionPack;
    VehicleType compatibleVehicleType = VehicleType::none;
    bool missionCompleted = false;

    bool WantsFrameHooks() const override { return false; }

    // Switches off every active checkpoint, then starts the job again.
    void Setup();
    // Makes the profile's job the current one and applies its start step; a profile naming
    // no job of this scene starts nothing.
    void StartMission();
};

}  // namespace game
