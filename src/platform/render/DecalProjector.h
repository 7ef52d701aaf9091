// Projects a texture along its object's +z onto the surfaces of a target (a truck) that lie
// inside its box; hidden when disabled.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class DecalProjector : public Component {
public:
    std::string texture;      // a texture resource path
    Color color;              // tint; alpha fades the decal
    Vec3 size{1, 1, 1};       // box width, height and projection depth, centred on the object
    Ref<SceneObject> target;  // whose renderers receive the decal; none: every renderer

    // Projects anew onto the surfaces under the box: from then on the decal sticks to the
    // target where it was projected, even when the projector itself moves away.
    void Rebuild();
    // World point to decal space: inside the box each axis is within -0.5..0.5.
    Mat4 WorldToDecal() const;

    bool WantsFrameHooks() const override { return false; }

private:
    Mat4 LiveWorldToDecal() const;

    bool built_ = false;
    Mat4 targetToDecal_{1.0f};
};

}  // namespace platform
