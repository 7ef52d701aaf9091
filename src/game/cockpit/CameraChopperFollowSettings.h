// State of the chopper view: the container the rig hangs from and its world offset from the
// truck.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

struct CameraChopperFollowSettings {
    platform::Ref<platform::SceneObject> cameraContainer;
    platform::Vec3 positionVariation{0, 0, 0};
};

}  // namespace game
