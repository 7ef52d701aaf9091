// Moves the minimap camera with the truck every physics step.
#include "MapCameraController.h"

#include "game/drive/DriveState.h"
#include "platform/core/Reflection.h"

namespace game {

void MapCameraController::FixedUpdate() {
    const platform::SceneObject* truck = DriveState::TruckObject();
    if (!truck) return;
    const platform::Vec3 position = truck->transform.Position();
    GetTransform().SetPositionAndRotation({position.x, kHeight, position.z},
                                          Heading(truck->transform.Rotation()));
}

platform::Quat MapCameraController::Heading(platform::Quat rotation) {
    const platform::Quat yawOnly(rotation.w, 0.0f, rotation.y, 0.0f);
    const float length = glm::length(yawOnly);
    // A truck lying exactly on its roof has no heading left; north is as good as any.
    if (length < 1e-6f) return platform::QuatIdentity();
    return yawOnly / length;
}

LONGHAUL_REGISTER_TYPE(MapCameraController) { type.Base<platform::Behaviour>(); }

}  // namespace game
