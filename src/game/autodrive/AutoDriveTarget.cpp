// Finding the checkpoint the bot drives to and the circle it stops in.
#include "AutoDriveTarget.h"

#include <algorithm>
#include <cmath>

#include "AutoDriveVolume.h"
#include "game/core/Constants.h"
#include "game/driving/GameController.h"
#include "game/missions/CheckPointController.h"
#include "game/navigation/Waypoint.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// Kept between the circle and the volume's sides, so the truck's centre in the circle puts the
// truck well inside.
constexpr float kVolumeMargin = 1.0f;
// Below this the bot, which aims a metre short of its stop, could not settle inside.
constexpr float kSmallestRadius = 2.0f;

using platform::GroundPoint;

float FlatDistance(platform::Vec3 a, platform::Vec3 b) {
    return glm::distance(GroundPoint(a), GroundPoint(b));
}

// The room left round `p` inside the volume, less the margin; negative outside it.
float RoomAround(const AutoDriveVolume& volume, platform::Vec3 p) {
    return volume.RoomAround(p) - kVolumeMargin;
}

std::vector<CheckPointController*> ActiveCheckPoints(const platform::Runtime& runtime) {
    std::vector<CheckPointController*> found;
    for (platform::SceneObject* object : runtime.FindObjectsWithTag(Constants::TAG_CHECK_POINT)) {
        if (!object->ActiveInHierarchy()) continue;
        for (CheckPointController* checkPoint : object->GetComponents<CheckPointController>()) {
            if (checkPoint->Enabled()) found.push_back(checkPoint);
        }
    }
    return found;
}

// Where a checkpoint asks the route to: its waypoint once it has one, else its volume.
platform::Vec3 RouteEndOf(const CheckPointController& checkPoint) {
    if (const Waypoint* waypoint = checkPoint.waypoint.Get()) {
        return waypoint->GetTransform().Position();
    }
    return AutoDriveVolume::Of(checkPoint.Owner()).centre;
}

// The point of segment a-b nearest to p, on the ground plane.
platform::Vec3 NearestOnSegment(platform::Vec3 a, platform::Vec3 b, platform::Vec3 p) {
    const platform::Vec2 leg = GroundPoint(b) - GroundPoint(a);
    const float lengthSquared = glm::dot(leg, leg);
    if (lengthSquared <= 0.0f) return a;
    const float t =
        std::clamp(glm::dot(GroundPoint(p) - GroundPoint(a), leg) / lengthSquared, 0.0f, 1.0f);
    return a + (b - a) * t;
}

}  // namespace

CheckPointController* ActiveCheckPoint(const platform::Runtime& runtime,
                                       const Waypoint* destination, platform::Vec3 routeEnd) {
    CheckPointController* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (CheckPointController* checkPoint : ActiveCheckPoints(runtime)) {
        if (destination && checkPoint->waypoint.Get() == destination) return checkPoint;
        const float distance = FlatDistance(RouteEndOf(*checkPoint), routeEnd);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = checkPoint;
        }
    }
    return nearest;
}

CheckPointController* CheckPointOfCurrentRoute(const platform::Runtime& runtime) {
    const GameController* game = GameController::Instance.Get();
    const Waypoint* destination = game ? game->currentWaypoint.Get() : nullptr;
    if (!destination) return nullptr;
    for (CheckPointController* checkPoint : ActiveCheckPoints(runtime)) {
        if (checkPoint->waypoint.Get() == destination) return checkPoint;
    }
    return nullptr;
}

AutoDriveTarget TargetFor(std::span<const platform::Vec3> route, CheckPointController* checkPoint) {
    if (!checkPoint) return TargetInVolume(route, nullptr);
    AutoDriveTarget target = TargetInVolume(route, &checkPoint->Owner());
    target.checkPoint = checkPoint;
    return target;
}

AutoDriveTarget TargetInVolume(std::span<const platform::Vec3> route,
                               const platform::SceneObject* volumeOwner) {
    if (route.empty()) return {};
    if (!volumeOwner || route.size() < 2) {
        return {.route = {route.begin(), route.end()}, .point = route.back()};
    }
    const AutoDriveVolume volume = AutoDriveVolume::Of(*volumeOwner);
    // The last leg that comes into the volume, or the one passing closest to it: the bot turns
    // off there instead of driving on to the road point beyond and back.
    std::vector<platform::Vec3> nearest(route.size() - 1);
    float closest = INFINITY;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        nearest[i] = NearestOnSegment(route[i], route[i + 1], volume.centre);
        closest = std::min(closest, FlatDistance(nearest[i], volume.centre));
    }
    std::size_t leg = nearest.size() - 1;
    while (leg > 0 && RoomAround(volume, nearest[leg]) < 0.0f &&
           FlatDistance(nearest[leg], volume.centre) > closest) {
        --leg;
    }
    AutoDriveTarget target{.route = {route.begin(), route.begin() + static_cast<long>(leg) + 1}};
    const platform::Vec3 onRoad = nearest[leg];
    target.route.push_back(onRoad);
    const float roomOnRoad = RoomAround(volume, onRoad);
    if (roomOnRoad >= kSmallestRadius) {
        target.point = onRoad;
        target.radius = roomOnRoad;
    } else {
        target.point = volume.centre;
        target.radius = std::max(RoomAround(volume, volume.centre), kSmallestRadius);
    }
    return target;
}

AutoDriveTarget FindAutoDriveTarget(const platform::Runtime& runtime,
                                    std::span<const platform::Vec3> route) {
    if (route.empty()) return {};
    const GameController* game = GameController::Instance.Get();
    return TargetFor(route, ActiveCheckPoint(runtime, game ? game->currentWaypoint.Get() : nullptr,
                                             route.back()));
}

}  // namespace game
