// Plane extraction (rows of the matrix) and the box test against the nearest corner.
#include "Frustum.h"

namespace platform {

Frustum::Frustum(const Mat4& m) {
    Mat4 t = glm::transpose(m);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        Vec3 positive(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                      p.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(Vec3(p), positive) + p.w < 0) return false;
    }
    return true;
}

}  // namespace platform
