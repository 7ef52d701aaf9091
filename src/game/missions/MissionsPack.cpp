// Finding a job by id, and the reflection of the job list.
#include "MissionsPack.h"

#include <algorithm>
#include <optional>
#include <string>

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

namespace {

std::optional<Mission> Found(const Mission* mission) {
    return mission ? std::optional<Mission>(*mission) : std::nullopt;
}

}  // namespace

LONGHAUL_REGISTER_RECORD(MissionsPack) {
    // The console reads the job found as a copy of its record, null when there is none.
    type.Field("listOfMissions", &MissionsPack::listOfMissions)
        .Field("indexOfMission", &MissionsPack::indexOfMission)
        .Operation(
            "GetCurrentMission",
            +[](MissionsPack& pack) { return Found(pack.GetCurrentMission()); })
        .Operation(
            "GetCurrentMission", +[](MissionsPack& pack, std::string missionId) {
                return Found(pack.GetCurrentMission(missionId));
            });
}

}  // namespace game
