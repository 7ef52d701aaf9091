// An axis-aligned box, used for culling meshes and grouping static geometry.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    // The box around this box carried by a matrix (rotations grow it).
    Bounds Transformed(const Mat4& m) const;
    // From `point` to the box's nearest point; 0 inside it.
    float DistanceTo(Vec3 point) const;
    void Encapsulate(const Bounds& other);
    void Encapsulate(Vec3 point);
};

}  // namespace platform
