// The shock's stretch each physics step.
#include "SuspensionController.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace game {

// Scales the part along its local z to follow its distance to the shaft. FixedUpdate measures that
// distance each physics step and StretchAt converts it: with size 0.25 and rest distance 1.0, a
// distance of 1.1 gives 1.4. The size must not be zero, which FixedUpdate checks first.
float SuspensionController::StretchAt(float distance, float initialDistance, float suspensionSize) {
    return (distance + suspensionSize - initialDistance) / suspensionSize;
}

void SuspensionController::FixedUpdate() {
    const platform::SceneObject* shaft = referenceShaft.Get();
    if (!shaft) return;
    if (suspensionSize == 0) {
        // A zero size would give the part an infinite scale: it keeps its shape instead.
        if (!warned_) {
            platform::Log::Warning(Owner().Path(), ": suspensionSize 0, the shock stays as it is");
            warned_ = true;
        }
        return;
    }
    const float distance = glm::distance(GetTransform().Position(), shaft->transform.Position());
    // The whole scale is written each step, so any other x or y scale set on the part is replaced
    // by 1.
    GetTransform().localScale = {1, 1, StretchAt(distance, initialDistance, suspensionSize)};
}

LONGHAUL_REGISTER_TYPE(SuspensionController) {
    type.Base<platform::Behaviour>()
        .Field("suspensionSize", &SuspensionController::suspensionSize)
        .Field("initialDistance", &SuspensionController::initialDistance)
        .Field("referenceShaft", &SuspensionController::referenceShaft)
        .Field("audioClip", &SuspensionController::audioClip);
}

}  // namespace game
