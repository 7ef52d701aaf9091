// The driving scene's jobs and which of them is the current one.
#pragma once

#include <string_view>
#include <vector>

#include "Mission.h"

namespace game {

struct MissionsPack {
    std::vector<Mission> listOfMissions;
    int indexOfMission = 0;

    // The current job; null when the index is outside the list.
    Mission* GetCurrentMission();
    // The first job with exactly this id, which becomes the current one; null, leaving the
    // current index alone, when no job has it.
    Mission* GetCurrentMission(std::string_view missionId);
};

}  // namespace game
