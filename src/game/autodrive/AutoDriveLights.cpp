// Which red light the truck stands in the volume of.
#include "AutoDriveLights.h"

#include <cmath>

#include "AutoDriveVolume.h"
#include "game/traffic/TraficLightController.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// A volume crossed at more than about 60 degrees from its approach belongs to another road of
// the junction.
constexpr float kSameWay = 0.5f;

using platform::GroundPoint;

}  // namespace

void AutoDriveLights::Find(const platform::Runtime& runtime) {
    lights_.clear();
    for (TraficLightController* light : runtime.FindObjectsOfType<TraficLightController>()) {
        lights_.emplace_back(light);
    }
}

std::optional<platform::Vec3> AutoDriveLights::RedStopLine(platform::Vec3 truckCentre,
                                                           platform::Vec3 truckForward) const {
    const platform::Vec2 heading = GroundPoint(truckForward);
    for (const platform::Ref<TraficLightController>& ref : lights_) {
        const TraficLightController* light = ref.Get();
        if (!light || !light->IsActiveAndEnabled()) continue;
        if (light->currentStatus != TraficLightStatus::red) continue;
        const AutoDriveVolume volume = AutoDriveVolume::Of(light->Owner());
        if (!volume.Contains(truckCentre)) continue;
        // The approach runs from the volume's middle to the stop line at its end.
        const platform::Vec3 stopLine = light->GetTransform().Position();
        const platform::Vec2 approach = GroundPoint(stopLine) - GroundPoint(volume.centre);
        const float length = glm::length(approach) * glm::length(heading);
        if (length > 1e-3f && glm::dot(approach, heading) < kSameWay * length) continue;
        return stopLine;
    }
    return std::nullopt;
}

}  // namespace game
