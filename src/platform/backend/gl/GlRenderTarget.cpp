// Framebuffer objects and pixel read-back.
#include "GlRenderTarget.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Owns a framebuffer with a colour texture and a depth-stencil renderbuffer, and copies pixels
// back to memory. The constructor makes the names and leaves storage to Resize, which can run
// again at another size under the same names, so texture ids handed out stay usable. Resizing
// drops the old picture.
GlRenderTarget::GlRenderTarget(int width, int height) {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depth_);
    Resize(width, height);
}

GlRenderTarget::~GlRenderTarget() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
    glDeleteFramebuffers(1, &fbo_);
}

void GlRenderTarget::Resize(int width, int height) {
    // Zero or negative sizes become 1, so Width and Height may differ from the request.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Callers must bind their own framebuffer after a resize.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap GlRenderTarget::Read(GLuint framebuffer, int width, int height) {
    Bitmap image(width, height);
    std::vector<uint8_t> rows(image.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // GL delivers the bottom row first; of 4 rows, output row 0 comes from row 3.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                    &rows[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    return image;
}

}  // namespace platform
