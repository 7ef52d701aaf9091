// Variant keys, their defines and the lazily built programs.
#include "GlSurfacePrograms.h"

#include "GlShaderSources.h"

namespace platform {

// Packs the features of a draw into a key, spells them out as #define lines, and compiles one
// program per key on first request. Whatever changes the defines must change the key too, or Get
// would return a program built for other features.
uint32_t SurfaceFeatures::Key() const {
    // Lit 1, fog 2 and textured give 1 + 8 + 64 = 73; one directional and two point lights add 17
    // << 8, making 4425.
    return static_cast<uint32_t>(lit & 3) | static_cast<uint32_t>(fog & 3) << 2 |
           (shadows ? 1u << 4 : 0) | (softShadows ? 1u << 5 : 0) | (textured ? 1u << 6 : 0) |
           (boxUv ? 1u << 7 : 0) | (lit > 0 ? LightsKey() << 8 : 0);
}

uint32_t SurfaceFeatures::LightsKey() const {
    return static_cast<uint32_t>(dirLights & 7) | static_cast<uint32_t>(pointLights & 15) << 3;
}

std::string SurfaceFeatures::Defines() const {
    std::string d;
    if (lit > 0) {
        d += "#define LIT " + std::to_string(lit) + "\n";
        d += "#define DIR_LIGHTS " + std::to_string(dirLights) + "\n";
        d += "#define POINT_LIGHTS " + std::to_string(pointLights) + "\n";
    }
    if (lit > 0 && shadows) d += "#define SHADOWS\n";
    if (lit > 0 && shadows && softShadows) d += "#define SOFT_SHADOWS\n";
    if (textured) d += "#define TEXTURED\n";
    if (boxUv) d += "#define BOX_UV\n";
    if (fog > 0) d += "#define FOG " + std::to_string(fog) + "\n";
    return d;
}

GlProgram* GlSurfacePrograms::Get(const SurfaceFeatures& features) {
    std::unique_ptr<GlProgram>& program = programs_[features.Key()];
    // A failed program stays in the map as well, so it is not compiled again and keeps answering
    // null.
    if (!program) {
        const std::string defines = features.Defines();
        program = std::make_unique<GlProgram>("surface", GlShaderSources::SurfaceVertex(defines),
                                              GlShaderSources::SurfaceFragment(defines));
    }
    return program->Valid() ? program.get() : nullptr;
}

}  // namespace platform
