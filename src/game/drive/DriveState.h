// What one drive shares across the game's subsystems: the player's truck and trailer, its speed,
// the limit in force, the cargo flag and the job being driven. The names the other systems know
// these by
// (`GameController::carControllerV3`, `DashBoard::speedoMeterVelo`, …) refer to these values.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class VehicleController;
}  // namespace platform

namespace game {

struct DriveState {
    // The player's truck as the vehicle physics simulates it; reads as none once it is gone.
    static platform::Ref<platform::VehicleController> truck;
    // The trailer coupled behind it for the job; none on a job without one.
    static platform::Ref<platform::SceneObject> trailer;
    // km/h, never negative, as the dashboard last read it.
    static float speed;
    // km/h in force before any zone was entered in this run.
    static constexpr float kFirstSpeedLimit = 70.0f;
    // km/h; set by the speed-limit zones and kept across visits to the driving scene.
    static float speedLimit;
    // True while the truck carries the running job's cargo.
    static bool truckLoaded;
    // The id of the job being driven.
    static std::string jobId;

    // The truck's scene object, or null when there is none (yet, or any more).
    static platform::SceneObject* TruckObject();
};

}  // namespace game
