// The shaders materials name, and what each one needs from the renderer.
#pragma once

#include <string_view>

namespace platform {

enum class ShaderKind {
    Standard,       // lit, specular highlight, shadows
    LegacyDiffuse,  // lit, diffuse only: the cheap look of the lowest quality level
    AlphaDiffuse,   // diffuse whose colour alpha sets the transparency
    Unlit,          // colour times texture, no light
    UnlitTransparent,
    SkyGradient,   // sky: colour at the zenith, horizonColor, groundColor below
    SkyPanoramic,  // sky: mainTexture wrapped around the viewer
};

class Shaders {
public:
    static constexpr std::string_view kStandard = "Standard";
    static constexpr std::string_view kLegacyDiffuse = "Legacy Shaders/Diffuse";
    static constexpr std::string_view kAlphaDiffuse = "Alpha/Diffuse";
    static constexpr std::string_view kUnlit = "Unlit/Texture";
    static constexpr std::string_view kUnlitColor = "Unlit/Color";
    static constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
    static constexpr std::string_view kSkyGradient = "Skybox/Gradient";
    static constexpr std::string_view kSkyPanoramic = "Skybox/Panoramic";

    // An unknown name draws as Standard (logged once per name).
    static ShaderKind Resolve(std::string_view name);
    static bool IsTransparent(ShaderKind kind) {
        return kind == ShaderKind::AlphaDiffuse || kind == ShaderKind::UnlitTransparent;
    }
    static bool IsSky(ShaderKind kind) {
        return kind == ShaderKind::SkyGradient || kind == ShaderKind::SkyPanoramic;
    }
};

}  // namespace platform
