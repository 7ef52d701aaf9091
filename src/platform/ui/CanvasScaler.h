// On a root canvas: the reference resolution, match mode and width/height match its scaling
// follows.
#pragma once

#include "CanvasScaling.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = CanvasScaling::kReferenceResolution;
    float matchWidthOrHeight = CanvasScaling::kDefaultMatch;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    CanvasScaling ForWindow(Vec2 windowSize) const {
        return CanvasScaling(windowSize, referenceResolution, matchWidthOrHeight, screenMatchMode);
    }
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
