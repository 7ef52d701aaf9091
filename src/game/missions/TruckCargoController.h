// The truck's own copies of the jobs it may take: its cargo objects at each stop, the
// loaded flag the fuel model reads, and the wrong-truck penalty of each job.
#pragma once

#include <string>
#include <vector>

#include "Mission.h"
#include "platform/core/Behaviour.h"

namespace game {

class TruckCargoController : public platform::Behaviour {
public:
    // In the order the workshop's job list shows them.
    std::vector<Mission> listOfMissions;

    bool WantsFrameHooks() const override { return false; }

    // A job starts: the truck is empty.
    void OnStartMisson(const std::string& missionId);
    // The pick-up stop: the truck is loaded, then every entry of the job takes its step.
    void OnFirstCheckPoint(const std::string& missionId);
    // The delivery stop: every entry of the job takes its step; the truck stays loaded until
    // the next job starts.
    void OnLastCheckPoint(const std::string& missionId);
    // The share of the reward withheld from the first entry of the job; 0 without one.
    float GetWrongTruckPenalty(const std::string& missionId) const;
};

}  // namespace game
