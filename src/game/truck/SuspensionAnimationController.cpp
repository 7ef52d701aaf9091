// The clip's time from the pivot's travel each physics step.
#include "SuspensionAnimationController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Animation.h"

namespace game {

float SuspensionAnimationController::TimeAt(float startZ, float pivotZ, float travel) {
    return std::clamp((startZ - pivotZ) / travel, 0.0f, 1.0f);
}

// Both warnings share one flag, so after the first of them the other is not logged either.
void SuspensionAnimationController::WarnOnce(const char* what) {
    if (warned_) return;
    platform::Log::Warning(Owner().Path(), ": ", what, "; the suspension is not animated");
    warned_ = true;
}

void SuspensionAnimationController::FixedUpdate() {
    platform::Animation* animation = animationSuspension.Get();
    const platform::SceneObject* travelling = pivot.Get();
    if (!animation || !travelling) return;
    // TimeAt divides by the travel, so zero must not reach it, and a negative value would reverse
    // the direction.
    if (suspensionTravel <= 0) return WarnOnce("suspensionTravel is not positive");
    // The animation warns on each call for a clip it lacks: once is enough every step.
    if (!animation->FindClip(kClipName)) return WarnOnce("no clip named ArmatureAction");
    animationTime =
        TimeAt(pivotStartPosition.z, travelling->transform.localPosition.z, suspensionTravel);
    animation->SetNormalizedTime(kClipName, animationTime);
}

LONGHAUL_REGISTER_TYPE(SuspensionAnimationController) {
    using T = SuspensionAnimationController;
    type.Base<platform::Behaviour>()
        .Field("animationSuspension", &T::animationSuspension)
        .Field("animationState", &T::animationState)
        .Field("pivot", &T::pivot)
        .Field("pivotStartPosition", &T::pivotStartPosition)
        .Field("pivotEndPosition", &T::pivotEndPosition)
        .Field("animationTime", &T::animationTime)
        .Field("suspensionTravel", &T::suspensionTravel);
}

}  // namespace game
