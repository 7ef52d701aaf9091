// Textures by resource path, loaded on first use; a missing or unreadable texture draws
// as plain white (logged once).
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Bitmap.h"

namespace platform {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture for a resource path ("Decal/Star.png"; the extension may be left out).
    GLuint Get(std::string_view name);
    GLuint White() const { return white_; }
    // A texture of the pixels, top row first, with mipmaps and repeat wrapping.
    static GLuint Upload(const Bitmap& image);

private:
    GLuint white_ = 0;
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace platform
