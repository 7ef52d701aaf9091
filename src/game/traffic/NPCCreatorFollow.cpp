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
    if (const platform::SceneObject* truck = DriveState::TruckObject())
        GetTransform().SetPosition(truck->transform.Position());
}

LONGHAUL_REGISTER_TYPE(NPCCreatorFollow) { type.Base<platform::Behaviour>(); }

}  // namespace game
