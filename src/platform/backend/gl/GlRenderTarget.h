// An off-screen colour target with a depth buffer, readable back to pixels.
#pragma once

#include <epoxy/gl.h>

#include "platform/render/Bitmap.h"

namespace platform {

class GlRenderTarget {
public:
    GlRenderTarget(int width, int height);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    GLuint Framebuffer() const { return fbo_; }
    GLuint ColorTexture() const { return color_; }
    // Rows of a bound framebuffer's pixels, top row first.
    static Bitmap Read(GLuint framebuffer, int width, int height);
    Bitmap Read() const { return Read(fbo_, width_, height_); }

private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
