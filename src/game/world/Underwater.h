// A blue underwater fog while the object it sits on (the main camera) is below the water level.
#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace game {

class Underwater : public platform::Behaviour {
public:
    static constexpr platform::Color kFogColor{0, 0.4f, 0.7f, 0.6f};
    static constexpr float kFogDensity = 0.04f;

    int underwaterLevel = 7;  // height below which the object is under water
    // The scene's fog as it was on going under, brought back on coming up.
    bool defaultFog = false;
    platform::Color defaultFogColor;
    float defaultFogDensity = 0;
    std::optional<platform::Material> noSkybox;  // carried for the scene

    void Update() override;
    // A camera switched off under water must not leave the scene in the water's fog.
    void OnDisable() override;

private:
    void Dive();
    void Surface();

    // Writes only on crossing the level, so the fog of the day and night setups stands while
    // the camera stays on one side of it.
    bool underwater_ = false;
    platform::FogMode defaultFogMode_ = platform::FogMode::Linear;
};

}  // namespace game
