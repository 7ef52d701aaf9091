// Box arithmetic for culling.
#include "Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {

Bounds Bounds::Transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(Center(), 1.0f));
    Vec3 e = Extents();
    // Each world axis extent is the sum of the absolute projections of the local extents.
    Vec3 we = glm::abs(Vec3(m[0])) * e.x + glm::abs(Vec3(m[1])) * e.y + glm::abs(Vec3(m[2])) * e.z;
    return {c - we, c + we};
}

float Bounds::DistanceTo(Vec3 point) const {
    return glm::length(glm::max(glm::max(min - point, point - max), Vec3(0.0f)));
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace platform
