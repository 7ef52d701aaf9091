// The texts a job list shows for a job: the selected truck's title, the job's description
// with its reward, and whether the job was done with that truck before.
#pragma once

#include <string>
#include <string_view>

#include "Mission.h"
#include "game/core/VehicleType.h"

namespace game::JobText {

// The culture's currency form with two decimals.
std::string Money(double amount);
// "SELECTED_TRUCK" followed by the truck's name with its first letter upper case.
std::string SelectedTruck(VehicleType truck);
// The text of the job's id with "#REWARD#" replaced by the job's reward.
std::string Description(const Mission& mission);
// The completion mark stored when this job was finished with this truck.
bool IsCompleted(const Mission& mission, VehicleType truck);

}  // namespace game::JobText
