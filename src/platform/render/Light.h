// A light source: directional suns (the one with shadows casts the shadow map) and point lamps.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class LightType { Directional = 0, Point = 1 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    float range = 10;  // point lights: where the light has faded out
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

    // Directional lights shine along their object's +z.
    Vec3 Direction() const;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
