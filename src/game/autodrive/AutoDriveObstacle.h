// What stands in the driving bot's way: the nearest collider on the traffic layers touched by a
// sphere swept along the path ahead of the truck, so a car round a bend is seen and one in the
// other lane is not.
#pragma once

#include <cstdint>

#include "AutoDrivePath.h"

namespace platform {
class PhysicsWorld;
}  // namespace platform

namespace game {

struct AutoDriveSweep {
    float from = 0;         // m along the path where the sweep starts
    float range = 0;        // m swept beyond `from`
    float startHeight = 0;  // m, world height of the sphere's centre at `from`
    float slope = 0;        // rise per metre the sweep keeps to, the truck's own
    float radius = 1;       // m, half the lane's clear width
    std::uint32_t layerMask = 0;
};

// The distance along the path of the first collider the sweep touches; infinity when the way
// is clear.
float ObstacleAlongPath(platform::PhysicsWorld& world, const AutoDrivePath& path,
                        const AutoDriveSweep& sweep);

}  // namespace game
