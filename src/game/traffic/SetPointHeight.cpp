// Dropping the children onto the ground.
#include "SetPointHeight.h"

#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

// Casts a ray straight down from each child's position and moves the child to the first solid hit
// in the list plus groundOffset: ground at height 12 with an offset of 0.5 puts it at 12.5. A
// child with no such hit within kSearchDepth keeps its place, and without a physics world nothing
// moves.
void SetPointHeight::Start() {
    platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    if (!world) return;
    std::vector<platform::RaycastHit> hits;
    for (const auto& child : Owner().Children()) {
        const platform::Vec3 from = child->transform.Position();
        world->RaycastAll(from, {0, -1, 0}, kSearchDepth, platform::Layers::kEverything, hits);
        // Trigger volumes (a node's own among them) are no ground.
        for (const platform::RaycastHit& hit : hits) {
            if (hit.collider && hit.collider->isTrigger) continue;
            child->transform.SetPosition(hit.point + platform::Vec3(0, groundOffset, 0));
            break;
        }
    }
}

LONGHAUL_REGISTER_TYPE(SetPointHeight) {
    type.Base<platform::Behaviour>().Field("groundOffset", &SetPointHeight::groundOffset);
}

}  // namespace game
