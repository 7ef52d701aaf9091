// Stands in for the driving scene's truck as the minimap camera reads it, and compares
// poses with a tolerance.
#pragma once

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "game/drive/DriveState.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// While it lives, the drive's truck is `truck` (none: no truck), which gets the vehicle the
// drive knows a truck by.
class TruckStandIn {
public:
    explicit TruckStandIn(platform::SceneObject* truck) { Set(truck); }
    ~TruckStandIn() { DriveState::truck = nullptr; }
    TruckStandIn(const TruckStandIn&) = delete;
    TruckStandIn& operator=(const TruckStandIn&) = delete;

    void Set(platform::SceneObject* truck) {
        platform::VehicleController* vehicle = nullptr;
        if (truck) {
            vehicle = truck->GetComponent<platform::VehicleController>();
            if (!vehicle) vehicle = &truck->AddComponent<platform::VehicleController>();
        }
        DriveState::truck = vehicle;
    }
};

inline ::testing::AssertionResult Near(platform::Vec3 actual, platform::Vec3 expected) {
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-3f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace game
