// Depth texture set-up with hardware comparison.
#include "GlShadowMap.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

// Owns a depth-only framebuffer and the texture that surfaces compare against. Begin creates both
// on first use, so construction needs no GL context. It leaves its framebuffer and viewport set
// and the scissor test off, and the caller has to put back what later passes need.
GlShadowMap::~GlShadowMap() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

void GlShadowMap::Begin(int resolution) {
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &texture_);
    }
    if (resolution != resolution_) {
        resolution_ = resolution;
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A sampler2DShadow needs this mode: a lookup yields 1 where the reference depth is at
        // most the stored one, and linear filtering blends such results.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // There is no colour attachment to draw to or read from.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, resolution_, resolution_);
    // glClear obeys the scissor box, which would leave old depths outside it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Mat4 GlShadowMap::LightViewProj(Vec3 centre, float radius, Vec3 direction) {
    Vec3 dir = glm::normalize(direction);
    // An up vector parallel to the view direction would break lookAt, so a nearly vertical sun
    // uses z.
    Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // With radius 50 the eye stands 100 back and the sphere fills depths 50 to 150 of 0 to 200.
    Vec3 eye = centre - dir * radius * 2.0f;
    Mat4 view = glm::lookAtLH(eye, centre, up);
    Mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4.0f);
    return proj * view;
}

}  // namespace platform
