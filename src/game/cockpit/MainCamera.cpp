// Takes the scene's main camera when the object is made.
#include "MainCamera.h"

#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"

namespace game {

platform::Ref<platform::Camera> MainCamera::current;

void MainCamera::Awake() { current = platform::Camera::Main(); }

LONGHAUL_REGISTER_TYPE(MainCamera) {
    type.Base<platform::Behaviour>().Static("current", &MainCamera::current);
}

}  // namespace game
