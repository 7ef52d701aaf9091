// How one view of the camera rig sits on a truck: its mount or aim point, field of view and
// follow distances.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

struct CameraInfo {
    float fieldOfView = 40;
    float fieldOfViewTrailer = 60;
    float distance = 14;
    float distanceTrailer = 14;
    float height = 3.5f;
    float heightTrailer = 14;
    float viewHeightRatio = 0.5f;
    float heightDamping = 4.35f;
    float rotationDamping = 3;
    float velocityDamping = 8;
    float orbitMinDistance = 3.8f;
    float orbitMinVerticalAngle = 1.8f;
    // Mount point for the fixed views, aim point for the chase, chopper and orbit views.
    platform::Ref<platform::SceneObject> target;
};

}  // namespace game
