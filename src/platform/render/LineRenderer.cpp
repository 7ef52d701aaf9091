// Line points and widths, and the reflected fields.
#include "LineRenderer.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace platform {

// Works out a line's width along its length and its points in world space, and registers its
// fields. SetPosition ignores an index past the end, so the point count has to be set first.
void LineRenderer::SetPosition(std::size_t index, Vec3 p) {
    if (index < positions.size()) positions[index] = p;
}

float LineRenderer::WidthAt(float share) const {
    share = std::clamp(share, 0.0f, 1.0f);
    // Widths 1 to 3 at share 0.25 give 1.5.
    return startWidth + (endWidth - startWidth) * share;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    Mat4 m = GetTransform().LocalToWorld();
    std::vector<Vec3> out;
    out.reserve(positions.size());
    // The w of 1 lets the object's translation apply as well as its rotation and scale.
    for (const Vec3& p : positions) out.push_back(Vec3(m * Vec4(p, 1.0f)));
    return out;
}

LONGHAUL_REGISTER_TYPE(LineRenderer) {
    type.Base<Component>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("material", &LineRenderer::material)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace platform
