// GLSL 3.30 sources of the renderer's programs.
#pragma once

#include <string>

namespace platform {

class GlShaderSources {
public:
    // Meshes, batches and line strips: per-vertex position, normal, uv; the model matrix
    // comes per instance (attributes 3..6) or as a constant attribute value.
    // `defines` are lines of #define naming the features a variant has (GlSurfacePrograms).
    static std::string SurfaceVertex(const std::string& defines = "");
    // Lit (diffuse, optional specular), unlit, textured, fog, shadow map.
    static std::string SurfaceFragment(const std::string& defines);
    // Draws a projected decal over surfaces already drawn.
    static std::string DecalFragment();
    static std::string DepthFragment();
    static std::string SkyVertex();
    static std::string SkyFragment();
    // Screen-space quads in pixels: UI, glyphs, flares, the scaled-view blit.
    static std::string ScreenVertex();
    static std::string ScreenFragment(const std::string& defines);
};

}  // namespace platform
