// The graphics quality presets (0 simplest .. 3 finest) and the values the selected one
// puts in force: shadows, shadow distance, shadow map size, render scale.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct QualityPreset {
    std::string name;
    bool shadows = false;
    float shadowDistance = 0;
    int shadowResolution = 1024;  // shadow map side in texels
    bool softShadows = false;
    int pixelLights = 4;  // point lights lighting each surface
    // Share of the window's resolution the 3D view is drawn at: the software renderer is
    // bound by the pixels it fills.
    float renderScale = 1;
    // Highlights on standard (shiny) surfaces; without them they are lit as diffuse ones,
    // a cheaper shader per pixel.
    bool specular = true;
};

class QualitySettings {
public:
    static const std::vector<QualityPreset>& Presets();
    // Replaces the table (at least one preset); the level is clamped to it and re-applied.
    static void SetPresets(std::vector<QualityPreset> presets);
    static int QualityLevel();
    // Selects a preset (clamped to the table) and puts its values in force.
    static void SetQualityLevel(int level);
    static const QualityPreset& Active();

    // In force now; the preset sets it, and a camera may change it while it draws.
    static float ShadowDistance();
    static void SetShadowDistance(float distance);
    // Share of the window resolution the 3D view is drawn at (0.1..1).
    static float RenderScale();
    static void SetRenderScale(float scale);
};

}  // namespace platform
