// Reading a trigger box's footprint off its object.
#include "AutoDriveVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace game {

using platform::GroundPoint;

AutoDriveVolume AutoDriveVolume::Of(const platform::SceneObject& owner) {
    for (const platform::BoxCollider* volume : owner.GetComponents<platform::BoxCollider>()) {
        if (!volume->isTrigger) continue;
        const platform::Transform& transform = volume->GetTransform();
        // A mirrored object has a negative scale; without the absolute value its half sizes would
        // be negative and no point would count as inside.
        const platform::Vec3 extent = glm::abs(volume->size * transform.LossyScale());
        const platform::Vec2 across = GroundPoint(transform.Right());
        const platform::Vec2 along = GroundPoint(transform.Forward());
        // A box tipped until its right or forward axis points almost straight up has no ground
        // direction to normalise, so the search ends and the plain square is used.
        if (glm::length(across) < 1e-3f || glm::length(along) < 1e-3f) break;
        return {transform.TransformPoint(volume->center), glm::normalize(across),
                glm::normalize(along), 0.5f * platform::Vec2{extent.x, extent.z}};
    }
    return {.centre = owner.transform.Position()};
}

float AutoDriveVolume::RoomAround(platform::Vec3 p) const {
    const platform::Vec2 offset = GroundPoint(p) - GroundPoint(centre);
    // The nearer pair of sides decides: with half sizes 4 and 10, a point 1 across and 3 along has
    // min(3, 7) = 3 metres left.
    return std::min(half.x - std::abs(glm::dot(offset, across)),
                    half.y - std::abs(glm::dot(offset, along)));
}

}  // namespace game
