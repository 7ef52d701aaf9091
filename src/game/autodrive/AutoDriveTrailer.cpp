// The trailer's lengths measured on the truck's axles, its hitch and the trailer's own wheels.
#include "AutoDriveTrailer.h"

#include <cmath>

#include "game/drive/DriveState.h"
#include "game/driving/TrailerPlacement.h"
#include "game/truck/Trailer.h"
#include "game/truck/TrailerConnectionController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

// Along the truck, how far the middle of its unsteered wheels lies ahead of its origin.
std::optional<float> RearAxleAlong(const platform::VehicleController& truck) {
    const platform::Transform& body = truck.GetTransform();
    float sum = 0;
    int count = 0;
    for (const platform::VehicleWheel& wheel : truck.wheels) {
        const platform::WheelCollider* collider = wheel.collider.Get();
        // Steered wheels are left out because the rear axle is the reference: the lengths in Of
        // and the circle in OffTracking are measured from it.
        if (!collider || wheel.steer) continue;
        sum += glm::dot(collider->GetTransform().Position() - body.Position(), body.Forward());
        ++count;
    }
    // Without a usable wheel there is no mean to take; Of then reports no trailer instead of
    // dividing by zero.
    if (!count) return std::nullopt;
    return sum / static_cast<float>(count);
}

// Averages the world positions of the wheel colliders that still exist, height included; Of drops
// the height when it measures the drawbar.
std::optional<platform::Vec3> MiddleOfWheels(const Trailer& trailer) {
    platform::Vec3 sum{0.0f};
    int count = 0;
    for (const platform::Ref<platform::WheelCollider>& wheel : trailer.listOfWheelColliders) {
        if (!wheel) continue;
        sum += wheel->GetTransform().Position();
        ++count;
    }
    if (!count) return std::nullopt;
    return sum / static_cast<float>(count);
}

}  // namespace

std::optional<AutoDriveTrailer> AutoDriveTrailer::Of(const platform::VehicleController& truck) {
    const platform::SceneObject* object = DriveState::trailer.Get();
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const auto* coupling = object->GetComponent<TrailerConnectionController>();
    const auto* trailer = object->GetComponent<Trailer>();
    // Being the player's trailer is not enough: the coupling must name this very truck and hold a
    // joint, or the bot would allow for a trailer it is not pulling.
    if (!coupling || !trailer || coupling->truck.Get() != truck.OwnerPtr() ||
        !coupling->characterJoint) {
        return std::nullopt;
    }
    const platform::SceneObject* hitch = truck.Owner().Find(TrailerPlacement::kHitch);
    const std::optional<float> axle = RearAxleAlong(truck);
    const std::optional<platform::Vec3> wheels = MiddleOfWheels(*trailer);
    if (!hitch || !axle || !wheels) return std::nullopt;
    const platform::Transform& body = truck.GetTransform();
    const platform::Vec3 hitchAt = hitch->transform.Position();
    AutoDriveTrailer out;
    // Both terms are measured along the truck's forward axis from its origin, so an axle at -1.5
    // and a hitch at -2.0 give 0.5. A hitch ahead of the axle comes out negative, which
    // OffTracking squares away.
    out.hitchBehindAxle = *axle - glm::dot(hitchAt - body.Position(), body.Forward());
    const platform::Vec3 drawbar = *wheels - hitchAt;
    out.drawbar = std::hypot(drawbar.x, drawbar.z);
    return out;
}

float AutoDriveTrailer::OffTracking(float radius) const {
    // In a settled turn the hitch runs at the square root of radius² + hitchBehindAxle², and the
    // drawbar stands at right angles to the trailer axles' own radius. With radius 10, hitch 1 and
    // drawbar 5 this is 100 + 1 - 25 = 76, so the axles run at about 8.7 and cut in by 1.3.
    const float settled = radius * radius + hitchBehindAxle * hitchBehindAxle - drawbar * drawbar;
    return settled > 0.0f ? radius - std::sqrt(settled) : radius;
}

}  // namespace game
