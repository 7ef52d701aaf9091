// The face choice and the metres along it.
#include "BoxUv.h"

#include <cmath>

namespace platform {

Vec2 BoxUvMetres(Vec3 localPosition, Vec3 localNormal, const Bounds& localBounds, Vec3 scale) {
    const Vec3 m = (localPosition - localBounds.min) * scale;
    const Vec3 size = (localBounds.max - localBounds.min) * scale;
    const Vec3 a = glm::abs(localNormal);
    if (a.y >= a.x && a.y >= a.z) return {m.x, m.z};
    // Seen from outside a +x face, +z runs to the right; from a +z face, -x does.
    if (a.x >= a.z) return {localNormal.x > 0 ? m.z : size.z - m.z, m.y};
    return {localNormal.z > 0 ? size.x - m.x : m.x, m.y};
}

Vec3 ScaleOf(const Mat4& m) {
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

}  // namespace platform
