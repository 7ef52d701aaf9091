// The underwater fog switched on and off as the object crosses the water level.
#include "Underwater.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

// Swaps the scene's fog for a fixed underwater one while the object is below a height, and
// restores the saved fog when it rises. The underwater_ flag makes Dive and Surface alternate,
// which matters because a second Dive in a row would save the water's fog as the scene's own.
void Underwater::Update() {
    // Strictly below: with a level of 7, a height of exactly 7 is above water.
    const bool below = GetTransform().Position().y < static_cast<float>(underwaterLevel);
    if (below == underwater_) return;
    below ? Dive() : Surface();
}

void Underwater::OnDisable() {
    // Without a Dive before it, Surface would write fog values that were never saved.
    if (underwater_) Surface();
}

void Underwater::Dive() {
    underwater_ = true;
    platform::RenderSettings& scene = platform::RenderSettings::Current();
    // The saving has to come before the writes below, which overwrite the same settings.
    defaultFog = scene.fog;
    defaultFogColor = scene.fogColor;
    defaultFogDensity = scene.fogDensity;
    defaultFogMode_ = scene.fogMode;
    scene.fog = true;
    scene.fogColor = kFogColor;
    scene.fogDensity = kFogDensity;
    // The density only thickens exponential fog; the scene's own may be linear.
    scene.fogMode = platform::FogMode::Exponential;
}

void Underwater::Surface() {
    underwater_ = false;
    platform::RenderSettings& scene = platform::RenderSettings::Current();
    scene.fog = defaultFog;
    scene.fogColor = defaultFogColor;
    scene.fogDensity = defaultFogDensity;
    scene.fogMode = defaultFogMode_;
}

LONGHAUL_REGISTER_TYPE(Underwater) {
    type.Base<platform::Behaviour>()
        .Field("underwaterLevel", &Underwater::underwaterLevel)
        .Field("defaultFog", &Underwater::defaultFog)
        .Field("defaultFogColor", &Underwater::defaultFogColor)
        .Field("defaultFogDensity", &Underwater::defaultFogDensity)
        .Field("noSkybox", &Underwater::noSkybox);
}

}  // namespace game
