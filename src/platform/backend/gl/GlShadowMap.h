// The sun's depth picture: where it is drawn from and the texture surfaces compare against.
#pragma once

#include <epoxy/gl.h>

#include "platform/core/Math.h"

namespace platform {

class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the map for drawing casters at `resolution` texels a side and clears it.
    void Begin(int resolution);
    GLuint Texture() const { return texture_; }
    int Resolution() const { return resolution_; }
    // A box covering a sphere around `centre` of `radius`, seen along `direction`.
    static Mat4 LightViewProj(Vec3 centre, float radius, Vec3 direction);

private:
    GLuint fbo_ = 0, texture_ = 0;
    int resolution_ = 0;
};

}  // namespace platform
