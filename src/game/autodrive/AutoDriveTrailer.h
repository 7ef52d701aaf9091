// The trailer behind the bot's truck, reduced to the two lengths that set how far inside the
// truck's path it runs through a corner.
#pragma once

#include <optional>

namespace platform {
class VehicleController;
}  // namespace platform

namespace game {

struct AutoDriveTrailer {
    float hitchBehindAxle = 0;  // m from the truck's rear axle back to the hitch
    float drawbar = 0;          // m from the hitch to the middle of the trailer's axles

    // The player's trailer when it is coupled to `truck`; none otherwise.
    static std::optional<AutoDriveTrailer> Of(const platform::VehicleController& truck);

    // How far inside the circle of radius `radius` the truck's rear axle drives the trailer's
    // axles run once the turn has settled; the whole radius when the trailer would fold up.
    float OffTracking(float radius) const;
};

}  // namespace game
