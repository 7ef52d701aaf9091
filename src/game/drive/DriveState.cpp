// The one copy of the drive's shared values.
#include "DriveState.h"

#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// Defines the values one drive's subsystems share and finds the truck's scene object through its
// vehicle controller.
platform::Ref<platform::VehicleController> DriveState::truck;
platform::Ref<platform::SceneObject> DriveState::trailer;
float DriveState::speed = 0.0f;
float DriveState::speedLimit = kFirstSpeedLimit;
bool DriveState::truckLoaded = false;
std::string DriveState::jobId;

platform::SceneObject* DriveState::TruckObject() {
    // The reference is resolved on each call, so a truck that is gone gives null.
    platform::VehicleController* vehicle = truck.Get();
    return vehicle ? vehicle->OwnerPtr() : nullptr;
}

}  // namespace game
