// Finding a job by id, and the reflection of the job list.
#include "MissionsPack.h"

#include <algorithm>

#include "platform/core/Reflection.h"

namespace game {

Mission* MissionsPack::GetCurrentMission() {
    if (indexOfMission < 0 || indexOfMission >= static_cast<int>(listOfMissions.size())) {
        return nullptr;
    }
    return &listOfMissions[static_cast<std::size_t>(indexOfMission)];
}

Mission* MissionsPack::GetCurrentMission(std::string_view missionId) {
    auto found = std::ranges::find(listOfMissions, missionId, &Mission::missionId);
    if (found == listOfMissions.end()) return nullptr;
    indexOfMission = static_cast<int>(found - listOfMissions.begin());
    return &*found;
}

LONGHAUL_REGISTER_RECORD(MissionsPack) {
    type.Field("listOfMissions", &MissionsPack::listOfMissions)
        .Field("indexOfMission", &MissionsPack::indexOfMission);
}

}  // namespace game
