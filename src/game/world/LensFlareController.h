// Dims a lamp's glare with its depth in front of the main camera, so far lamps glow faintly
// and near ones strongly.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/LensFlare.h"

namespace game {

class LensFlareController : public platform::Behaviour {
public:
    platform::Ref<platform::LensFlare> lensFlare;  // found on this object at start
    float defaultBrightness = 1;                   // the glare's own, read at start
    float distanceReference = 4.5f;  // depth at which the glare has its own brightness

    // The glare's brightness for a flare `depth` along the view axis. Nothing in front of the
    // near clip plane (nor behind the camera) is drawn, so there the glare is off.
    float BrightnessAt(float depth, float nearClipPlane) const;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
