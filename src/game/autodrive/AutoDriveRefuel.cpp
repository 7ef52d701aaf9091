// Nearest station and the route the GPS graph gives to it, without drawing it on the HUD.
#include "AutoDriveRefuel.h"

#include <cmath>
#include <vector>

#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "game/truck/RefuelController.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game {

RefuelController* NearestStation(const platform::Runtime& runtime, platform::Vec3 from) {
    RefuelController* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (RefuelController* station : runtime.FindObjectsOfType<RefuelController>()) {
        if (!station->IsActiveAndEnabled()) continue;
        const float distance = glm::distance(
            platform::GroundPoint(station->GetTransform().Position()), platform::GroundPoint(from));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = station;
        }
    }
    return nearest;
}

AutoDriveTarget StationTarget(platform::Vec3 from, const RefuelController& station) {
    const Waypoint* beside =
        RouteCalculator::GetNearestWaypoint(station.GetTransform().Position(), {});
    if (!beside) return {};
    // The plan runs from the destination back to the start.
    const std::vector<Waypoint*> plan = RouteCalculator::PlanRoute(from, *beside);
    std::vector<platform::Vec3> road;
    road.reserve(plan.size());
    for (auto it = plan.rbegin(); it != plan.rend(); ++it) {
        road.push_back((*it)->GetTransform().Position());
    }
    return TargetInVolume(road, &station.Owner());
}

}  // namespace game
