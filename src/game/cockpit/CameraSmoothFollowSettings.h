// Tuning of the chase view: distance and height behind the truck and how fast it catches up.
#pragma once

namespace game {

struct CameraSmoothFollowSettings {
    float distance = 10;
    float height = 5;
    float viewHeightRatio = 0.5f;  // share of the height above the target the camera aims at
    float heightDamping = 2;
    float rotationDamping = 3;
    // Turn with the direction of travel rather than the way the target faces.
    bool followVelocity = true;
    float velocityDamping = 5;
};

}  // namespace game
