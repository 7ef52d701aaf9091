// Textures by resource path, loaded on first use; a missing or unreadable texture draws
// as plain white (logged once). A picture made at run time under the same name comes first.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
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
    struct Uploaded {
        GLuint id = 0;
        std::uint64_t version = 0;
    };
    // The run-time picture of that name, uploaded again when it was replaced; 0 when none.
    GLuint RuntimePicture(std::string_view name);

    GLuint white_ = 0;
    std::unordered_map<std::string, GLuint> textures_;
    std::unordered_map<std::string, Uploaded> pictures_;
};

}  // namespace platform
