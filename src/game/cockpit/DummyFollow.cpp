// Copying the truck's pose each physics step.
#include "DummyFollow.h"

#include "game/drive/DriveState.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

// Takes over the truck's position and rotation but not its scale; while there is no truck, the
// object stays at the last pose it was given.
void DummyFollow::FixedUpdate() {
    const platform::SceneObject* truck = DriveState::TruckObject();
    if (!truck) return;
    GetTransform().SetPositionAndRotation(truck->transform.Position(), truck->transform.Rotation());
}

LONGHAUL_REGISTER_TYPE(DummyFollow) { type.Base<platform::Behaviour>(); }

}  // namespace game
