// A polyline drawn as a flat strip that faces the camera, its width running from startWidth
// at the first point to endWidth at the last.
#pragma once

#include <vector>

#include "Material.h"
#include "platform/core/Component.h"

namespace platform {

class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    float startWidth = 1;
    float endWidth = 1;
    Material material{.shader = std::string(Shaders::kUnlitColor)};
    bool useWorldSpace = true;  // false: positions are in the object's local space

    void SetPositionCount(std::size_t count) { positions.resize(count, Vec3(0)); }
    std::size_t PositionCount() const { return positions.size(); }
    void SetPosition(std::size_t index, Vec3 p);
    // Width at a share 0..1 of the line's length.
    float WidthAt(float share) const;
    // The points in world space.
    std::vector<Vec3> WorldPositions() const;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
