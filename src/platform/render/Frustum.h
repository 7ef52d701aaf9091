// The six planes of a view-projection, for skipping boxes a camera cannot see.
#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProj);
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace platform
