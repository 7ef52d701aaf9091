// The console command `autodrive [SECONDS] [--over-speed KMH]`: the driving bot takes the player's
// truck along the GPS route into the active checkpoint (KMH over the posted limit, for that drive)
// and the script goes on once the checkpoint has reported the stop (in a scene without
// checkpoints, once the truck has stopped at the route's end).
#pragma once

#include <vector>

#include "AutoDriveTarget.h"
#include "platform/core/Math.h"

namespace platform {
class Console;
class Runtime;
class VehicleController;
}  // namespace platform

namespace game {

inline constexpr double kAutoDriveDefaultSeconds = 300.0;

// The truck the player's controls drive: the first vehicle that takes player input.
platform::VehicleController* PlayerTruck(const platform::Runtime& runtime);
// The drawn GPS route in driving order (start first, destination last); empty with no route.
std::vector<platform::Vec3> CurrentRoute();

void AddAutoDriveCommand(platform::Console& console);

}  // namespace game
