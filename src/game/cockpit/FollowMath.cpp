// Step shares and axis locks of the follow helpers.
#include "FollowMath.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kShortestRotation = 1e-4f;

}  // namespace

float FollowMath::StepShare(float rate, float dt) { return std::clamp(rate * dt, 0.0f, 1.0f); }

platform::Quat FollowMath::Locked(platform::Quat rotation, bool lockX, bool lockY, bool lockZ,
                                  platform::Quat previous) {
    if (lockX) rotation.x = 0;
    if (lockY) rotation.y = 0;
    if (lockZ) rotation.z = 0;
    const float length = glm::length(rotation);
    // A quaternion off unit length would scale the object as well as turn it.
    if (length < kShortestRotation) return previous;
    return rotation / length;
}

}  // namespace game
