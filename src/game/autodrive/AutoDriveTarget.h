// Where the driving bot stops: inside the active checkpoint the GPS route leads to, or at the
// route's end in a scene without checkpoints.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

namespace game {

class CheckPointController;
class Waypoint;

// How close to the route's end, in metres, a stop counts as arriving when no checkpoint waits.
inline constexpr float kAutoDriveArrivalRadius = 6.0f;

struct AutoDriveTarget {
    // The road to follow, in driving order, up to where the truck turns towards `point`.
    std::vector<platform::Vec3> route;
    platform::Vec3 point{0.0f};
    float radius = kAutoDriveArrivalRadius;
    // The checkpoint that must report the stop; none when the route's end is the target.
    platform::Ref<CheckPointController> checkPoint;
};

// The active checkpoint whose waypoint is `destination`, the one the route was asked for; with
// no such one, the active checkpoint nearest to `routeEnd`; null when none is active.
CheckPointController* ActiveCheckPoint(const platform::Runtime& runtime,
                                       const Waypoint* destination, platform::Vec3 routeEnd);
// The active checkpoint the route last asked for by the driving scene leads to; null while the
// drawn route still leads elsewhere.
CheckPointController* CheckPointOfCurrentRoute(const platform::Runtime& runtime);
// The stop for a drawn route (driving order) and a checkpoint, or the route's end without one.
// Where the road passes through the checkpoint's trigger volume the truck stops on it; a volume
// beside the road is entered from the road's nearest point. Either circle keeps the truck's
// centre inside the volume.
AutoDriveTarget TargetFor(std::span<const platform::Vec3> route, CheckPointController* checkPoint);
// The same for any object's trigger volume (a gas station's), with no checkpoint to report.
AutoDriveTarget TargetInVolume(std::span<const platform::Vec3> route,
                               const platform::SceneObject* volumeOwner);
// TargetFor the drawn route and the active checkpoint it leads to.
AutoDriveTarget FindAutoDriveTarget(const platform::Runtime& runtime,
                                    std::span<const platform::Vec3> route);

}  // namespace game
