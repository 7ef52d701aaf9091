// The traffic lights the driving bot obeys: a red light whose volume holds the truck stops it at
// the light's stop line; green and yellow let it go on, as they do the city's cars.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Runtime;
}  // namespace platform

namespace game {

class TraficLightController;

class AutoDriveLights {
public:
    // Every light of the running scenes, looked up again on each call.
    void Find(const platform::Runtime& runtime);
    // The stop line (the light's position) of a red light whose volume holds `truckCentre` and
    // whose approach runs along `truckForward`; none when no such light is red.
    std::optional<platform::Vec3> RedStopLine(platform::Vec3 truckCentre,
                                              platform::Vec3 truckForward) const;

private:
    std::vector<platform::Ref<TraficLightController>> lights_;
};

}  // namespace game
