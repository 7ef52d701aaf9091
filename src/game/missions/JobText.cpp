// Job texts from the language table, the culture's money form and the completion marks.
#include "JobText.h"

#include <cctype>

#include "game/core/Constants.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ToolBox.h"
#include "platform/culture/CultureFormat.h"
#include "platform/settings/Prefs.h"

namespace game::JobText {

std::string Money(double amount) { return platform::CultureFormat::Current().Money(amount); }

std::string SelectedTruck(VehicleType truck) {
    // Enumerator names are plain lower-case ASCII.
    std::string name(EnumName(truck));
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return LocalizationManager::GetText("SELECTED_TRUCK") + name;
}

std::string Description(const Mission& mission) {
    std::string description = LocalizationManager::GetText(mission.missionId);
    ToolBox::Replace(description, "#REWARD#", Money(mission.reward));
    return description;
}

bool IsCompleted(const Mission& mission, VehicleType truck) {
    return platform::Prefs::GetInt(Constants::MissionCompletedKey(mission.missionId, truck)) == 1;
}

}  // namespace game::JobText
