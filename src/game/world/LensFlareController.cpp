// The glare's brightness from its depth along the main camera's view.
#include "LensFlareController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace game {

// Sets a flare's brightness in inverse proportion to its depth before the main camera. Start
// caches the component and its brightness, and FixedUpdate scales from that cached value, so the
// dimming does not build up from step to step.
float LensFlareController::BrightnessAt(float depth, float nearClipPlane) const {
    // Written as a negation so that a NaN depth also gives 0; the clamp keeps the division below
    // away from zero and negative depths.
    if (!(depth > std::max(nearClipPlane, 0.0f))) return 0;
    // With a reference of 4.5, a depth of 9 halves the brightness and 2.25 doubles it.
    return defaultBrightness * distanceReference / depth;
}

void LensFlareController::Start() {
    lensFlare = Owner().GetComponent<platform::LensFlare>();
    if (lensFlare) defaultBrightness = lensFlare->brightness;
}

void LensFlareController::FixedUpdate() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!lensFlare || !camera) return;
    const platform::Transform& view = camera->GetTransform();
    // The projection on the view axis is negative behind the camera.
    const float depth = glm::dot(GetTransform().Position() - view.Position(), view.Forward());
    lensFlare->brightness = BrightnessAt(depth, camera->nearClipPlane);
}

LONGHAUL_REGISTER_TYPE(LensFlareController) {
    type.Base<platform::Behaviour>()
        .Field("lensFlare", &LensFlareController::lensFlare)
        .Field("defaultBrightness", &LensFlareController::defaultBrightness)
        .Field("distanceReference", &LensFlareController::distanceReference);
}

}  // namespace game
