// The demo's refuel stop: which gas station to turn off to and the road into its volume.
#pragma once

#include "AutoDriveTarget.h"
#include "platform/core/Math.h"

namespace platform {
class Runtime;
}  // namespace platform

namespace game {

class RefuelController;

// Tank state above which the demo turns off to refuel: less than a quarter left.
inline constexpr float kDemoRefuelAbove = 75.0f;

// The active station nearest to `from`; null when the scene has none.
RefuelController* NearestStation(const platform::Runtime& runtime, platform::Vec3 from);
// The road from `from` to the waypoint nearest the station, in driving order, ending in a stop
// inside the station's volume; an empty route when no road leads there.
AutoDriveTarget StationTarget(platform::Vec3 from, const RefuelController& station);

}  // namespace game
