// The surface shader compiled once per set of features a draw needs, instead of one program
// branching on uniforms: on a software rasteriser every fragment pays for what the shader holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "GlProgram.h"

namespace platform {

struct SurfaceFeatures {
    int lit = 0;  // 0 unlit, 1 diffuse, 2 diffuse and specular
    bool shadows = false;
    bool softShadows = false;
    bool textured = false;
    bool boxUv = false;  // uvs from the mesh's box, in metres
    int fog = 0;         // 0 none, 1 linear, 2 exp, 3 exp2
    // Lights a lit surface adds up: the view's, so each loop has a fixed length.
    int dirLights = 0;    // 0..4
    int pointLights = 0;  // 0..8

    uint32_t Key() const;
    uint32_t LightsKey() const;  // part of Key() for lit surfaces only
    // The #define lines the shader sources read.
    std::string Defines() const;
};

class GlSurfacePrograms {
public:
    // Compiled the first time it is asked for; null (logged) when it does not build.
    GlProgram* Get(const SurfaceFeatures& features);

private:
    std::unordered_map<uint32_t, std::unique_ptr<GlProgram>> programs_;
};

}  // namespace platform
