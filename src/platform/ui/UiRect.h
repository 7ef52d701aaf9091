// A placed user-interface rectangle: its extent in its own frame (pivot at the origin) and
// the 2D affine map from that frame to shared canvas units (1280x720 reference scaling,
// origin bottom-left). Rotation and scale of the element live in the map.
#pragma once

#include <array>
#include <optional>

#include <glm/mat3x3.hpp>

#include "platform/core/Math.h"

namespace platform {

class UiRect {
public:
    UiRect() = default;
    UiRect(glm::mat3 toCanvas, Vec2 min, Vec2 max) : toCanvas_(toCanvas), min_(min), max_(max) {}

    const glm::mat3& ToCanvasMatrix() const { return toCanvas_; }
    Vec2 Min() const { return min_; }
    Vec2 Max() const { return max_; }
    Vec2 Size() const { return max_ - min_; }

    Vec2 ToCanvas(Vec2 local) const;
    // Null when the map cannot be inverted (an element scaled to nothing).
    std::optional<Vec2> ToLocal(Vec2 canvas) const;
    // Bottom-left, top-left, top-right, bottom-right, in canvas units.
    std::array<Vec2, 4> Corners() const;
    std::array<Vec2, 4> CornersOf(Vec2 localMin, Vec2 localMax) const;
    Vec2 Center() const { return ToCanvas((min_ + max_) * 0.5f); }
    // Inside the turned and scaled rectangle; empty rectangles contain nothing.
    bool Contains(Vec2 canvas) const;

    // A child frame placed at `origin` of this frame, turned by `rotation` (its z turn; other
    // axes flatten onto the canvas) and scaled by `scale`.
    UiRect Child(Vec2 origin, Quat rotation, Vec2 scale, Vec2 childMin, Vec2 childMax) const;

private:
    glm::mat3 toCanvas_{1.0f};
    Vec2 min_{0.0f};
    Vec2 max_{0.0f};
};

}  // namespace platform
