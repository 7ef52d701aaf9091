// Stands in for the driving scene's truck as the minimap camera asks for it, and compares
// poses with a tolerance.
#pragma once

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "game/navigation/MapCameraController.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace game {

// While it lives, the minimap camera follows `truck` (none: no truck).
class TruckStandIn {
public:
    explicit TruckStandIn(platform::SceneObject* truck) {
        current_ = truck;
        MapCameraController::vehicleSource = &Current;
    }
    ~TruckStandIn() {
        MapCameraController::vehicleSource = nullptr;
        current_ = nullptr;
    }
    TruckStandIn(const TruckStandIn&) = delete;
    TruckStandIn& operator=(const TruckStandIn&) = delete;

    void Set(platform::SceneObject* truck) { current_ = truck; }

private:
    static platform::SceneObject* Current() { return current_; }
    static inline platform::SceneObject* current_ = nullptr;
};

inline ::testing::AssertionResult Near(platform::Vec3 actual, platform::Vec3 expected) {
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-3f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace game
