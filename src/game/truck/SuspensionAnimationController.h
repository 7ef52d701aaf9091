// A suspension drawn by rigid parts (leaf-spring halves, shackles, arms): their keyframed clip
// "ArmatureAction" is held at the share of the travel a pivot on the axle has taken.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animation;
}  // namespace platform

namespace game {

class SuspensionAnimationController : public platform::Behaviour {
public:
    static constexpr const char* kClipName = "ArmatureAction";

    platform::Ref<platform::Animation> animationSuspension;
    std::string animationState;  // kept with the model's data; the clip is found by name
    platform::Ref<platform::SceneObject> pivot;
    platform::Vec3 pivotStartPosition{0};  // the pivot's local position at full extension
    platform::Vec3 pivotEndPosition{0};    // kept with the model's data; the travel says it
    float animationTime = 0;               // 0 fully extended, 1 fully compressed
    float suspensionTravel = 0;            // along the pivot's local z

    // The share of the travel taken with the pivot at local z `pivotZ`, within 0..1.
    static float TimeAt(float startZ, float pivotZ, float travel);

    void FixedUpdate() override;

private:
    void WarnOnce(const char* what);
    bool warned_ = false;
};

}  // namespace game
