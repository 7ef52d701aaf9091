// The sweep along the path ahead, leg by leg.
#include "AutoDriveObstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace game {
namespace {

// Legs short enough to follow a bend.
constexpr float kLegLength = 8.0f;

}  // namespace

// Each leg is a straight cast between two path points. From 5 with a range of 20 the legs run 5 to
// 13, 13 to 21 and 21 to 25, and the first hit ends the search.
float ObstacleAlongPath(platform::PhysicsWorld& world, const AutoDrivePath& path,
                        const AutoDriveSweep& sweep) {
    const auto at = [&](float distance) {
        const platform::Vec2 p = path.PointAt(distance);
        return platform::Vec3{p.x, sweep.startHeight + sweep.slope * (distance - sweep.from), p.y};
    };
    const float end = sweep.from + sweep.range;
    for (float start = sweep.from; start < end; start += kLegLength) {
        const float stop = std::min(start + kLegLength, end);
        const platform::Vec3 origin = at(start);
        const platform::Vec3 leg = at(stop) - origin;
        const float length = glm::length(leg);
        // The length divides the leg below, so it must not be near zero.
        if (length < 1e-3f) continue;
        platform::RaycastHit hit;
        if (world.SphereCast(origin, sweep.radius, leg, length, sweep.layerMask, hit)) {
            // The sphere can touch something beside or beyond the leg, so the contact is projected
            // onto it and clamped to its ends.
            const float along = glm::dot(hit.point - origin, leg / length);
            return start + std::clamp(along, 0.0f, length);
        }
    }
    return INFINITY;
}

}  // namespace game
