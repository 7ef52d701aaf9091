// Following the truck, and the volume's setting that lets a bodiless trigger move.
#include "NPCCreatorFollow.h"

#include "game/drive/DriveState.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace game {

void NPCCreatorFollow::Awake() {
    for (platform::Collider* volume : Owner().GetComponents<platform::Collider>()) {
        if (!volume->isTrigger || volume->followsTransform) continue;
        volume->followsTransform = true;
        // Joined the world already as a fixed volume: it joins again as a moving one.
        if (volume->StandaloneObject()) {
            volume->SetEnabled(false);
            volume->SetEnabled(true);
        }
    }
}

void NPCCreatorFollow::Update() {
    const platform::SceneObject* truck = DriveState::TruckObject();
    if (!truck) return;
    // Each move has the volume look for the thousands of fixed volumes it spans again; a lag of
    // a few metres is nothing to a volume hundreds wide.
    const platform::Vec3 to = truck->transform.Position();
    if (glm::distance(to, GetTransform().Position()) > kLag) GetTransform().SetPosition(to);
}

LONGHAUL_REGISTER_TYPE(NPCCreatorFollow) { type.Base<platform::Behaviour>(); }

}  // namespace game
