// Scale factor from a reference resolution, blended between width and height in log space.
#include "CanvasScaling.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Device.h"

namespace platform {

CanvasScaling::CanvasScaling(Vec2 windowSize, Vec2 referenceResolution, float match,
                             ScreenMatchMode mode) {
    // A minimised window reports 0x0; one pixel keeps every division defined.
    window_ = glm::max(windowSize, Vec2(1.0f));
    Vec2 reference = glm::max(referenceResolution, Vec2(1.0f));
    if (mode == ScreenMatchMode::Expand) {
        scale_ = std::min(window_.x / reference.x, window_.y / reference.y);
        return;
    }
    float m = std::clamp(match, 0.0f, 1.0f);
    // Blending logarithms keeps a window twice as wide and half as tall at scale 1 for 0.5.
    float logWidth = std::log2(window_.x / reference.x);
    float logHeight = std::log2(window_.y / reference.y);
    scale_ = std::exp2(logWidth + (logHeight - logWidth) * m);
}

CanvasScaling CanvasScaling::ForScreen() {
    const DeviceState& d = Device::State();
    return CanvasScaling(
        Vec2(static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)));
}

Vec2 CanvasScaling::WindowToCanvas(Vec2 pixel) const {
    return Vec2(pixel.x, window_.y - pixel.y) / scale_;
}

Vec2 CanvasScaling::CanvasToWindow(Vec2 canvas) const {
    Vec2 p = canvas * scale_;
    return Vec2(p.x, window_.y - p.y);
}

}  // namespace platform
