// 2D affine maps of placed rectangles.
#include "UiRect.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace platform {

// The third component of 1 makes the matrix's translation column count.
Vec2 UiRect::ToCanvas(Vec2 local) const { return Vec2(toCanvas_ * glm::vec3(local, 1.0f)); }

std::optional<Vec2> UiRect::ToLocal(Vec2 canvas) const {
    // A determinant near zero means the map squashes the plane to a line or point, so no single
    // local point exists.
    if (std::abs(glm::determinant(toCanvas_)) < 1e-12f) return std::nullopt;
    return Vec2(glm::inverse(toCanvas_) * glm::vec3(canvas, 1.0f));
}

std::array<Vec2, 4> UiRect::CornersOf(Vec2 localMin, Vec2 localMax) const {
    return {ToCanvas(localMin), ToCanvas(Vec2(localMin.x, localMax.y)), ToCanvas(localMax),
            ToCanvas(Vec2(localMax.x, localMin.y))};
}

std::array<Vec2, 4> UiRect::Corners() const { return CornersOf(min_, max_); }

bool UiRect::Contains(Vec2 canvas) const {
    // The edges below are inclusive, so without this test a rectangle of zero width would still
    // contain points on its line.
    if (max_.x <= min_.x || max_.y <= min_.y) return false;
    std::optional<Vec2> p = ToLocal(canvas);
    return p && p->x >= min_.x && p->x <= max_.x && p->y >= min_.y && p->y <= max_.y;
}

// The child's map is applied first, then this one's. Unturned, with origin (10, 0) and scale (2,
// 1), the child's point (3, 0) lands at (16, 0) in this frame.
UiRect UiRect::Child(Vec2 origin, Quat rotation, Vec2 scale, Vec2 childMin, Vec2 childMax) const {
    glm::mat3 turn = glm::mat3_cast(rotation);
    glm::mat3 local(1.0f);
    // Columns: the child's x and y axes in this frame, then its origin.
    local[0] = glm::vec3(Vec2(turn[0]) * scale.x, 0.0f);
    local[1] = glm::vec3(Vec2(turn[1]) * scale.y, 0.0f);
    local[2] = glm::vec3(origin, 1.0f);
    return UiRect(toCanvas_ * local, childMin, childMax);
}

}  // namespace platform
