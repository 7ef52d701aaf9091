// Lighting, sky and fog of the active scene. Read from the scene file's "environment"
// object when the scene becomes active; game code changes them live (day and night).
#pragma once

#include <optional>

#include "Material.h"
#include "platform/core/Json.h"

namespace platform {

class Scene;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    Color ambientLight{0.21f, 0.22f, 0.25f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    // The sky drawn by cameras that clear to the skybox: a sky material, else this gradient.
    std::optional<Material> skybox;
    Color skyTopColor{0.25f, 0.45f, 0.75f, 1};
    Color skyHorizonColor{0.75f, 0.82f, 0.9f, 1};
    Color skyGroundColor{0.35f, 0.33f, 0.3f, 1};

    // The settings of the active scene (defaults with no runtime).
    static RenderSettings& Current();
    // Settings from an "environment" object. Faulty members are logged and keep their
    // defaults; "renderTargets" ({"name": [width, height]}) are defined on the way.
    static RenderSettings FromEnvironment(const Json& environment, std::string_view label);
    // How much of a surface's colour is left at `distance` (1 near, 0 lost in fog).
    float FogFactor(float distance) const;
};

}  // namespace platform
