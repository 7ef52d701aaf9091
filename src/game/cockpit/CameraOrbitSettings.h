// Tuning of the orbit view: look speeds, pitch limits and smoothing.
#pragma once

namespace game {

struct CameraOrbitSettings {
    float distance = 10;
    float horizontalSpeed = 5;  // degrees of yaw per unit of look axis
    float verticalSpeed = 2.5f;
    float distanceSpeed = 10;  // degrees of field of view per unit of scroll wheel
    float minVerticalAngle = -20;
    float maxVerticalAngle = 80;
    float minDistance = 5;
    float maxDistance = 50;
    float orbitDamping = 4;
    float distanceDamping = 4;
};

}  // namespace game
