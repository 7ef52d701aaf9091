// The rear-view mirrors: arms, housings and glass on both doors, and the camera that draws the
// road behind into the driver's side glass.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class MirrorRig {
public:
    MirrorRig(const TruckModel& model, const TruckLayout& layout);

    // The "Mirrors" group: both mirrors and the "MirrorCamera" with its DisableCameraShadow.
    Json Build() const;

private:
    Vec GlassCentre(float side) const;
    Json Mirror(float side, bool live) const;
    Json Camera() const;

    const TruckModel& model_;
    const TruckLayout& layout_;
};

}  // namespace game
