// Texture loading through the resource folder and upload with rows flipped to GL's order.
#include "GlTextureCache.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RuntimeTextures.h"

namespace platform {

// Turns names into GL textures, taking a run-time picture first, then a texture loaded from a
// file, then one white pixel as the fallback. Get asks RuntimePicture on each call with a name,
// before its own map, so a picture can appear, change or vanish between calls. The cache owns the
// ids, and a picture's id dies when it is replaced, so callers should ask again rather than keep
// one.
GlTextureCache::GlTextureCache() { white_ = Upload(Bitmap(1, 1, {255, 255, 255, 255})); }

GlTextureCache::~GlTextureCache() {
    for (auto& [name, id] : textures_) {
        // Names that failed to load share white_, which is deleted once at the end.
        if (id != white_) glDeleteTextures(1, &id);
    }
    for (auto& [name, picture] : pictures_) glDeleteTextures(1, &picture.id);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Upload(const Bitmap& image) {
    std::vector<uint8_t> flipped(image.rgba.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // GL takes the bottom row first: in an image of height 3, row 0 is copied to row 2.
        std::memcpy(&flipped[static_cast<std::size_t>(image.height - 1 - y) * row],
                    &image.rgba[static_cast<std::size_t>(y) * row], row);
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

GLuint GlTextureCache::RuntimePicture(std::string_view name) {
    const RuntimeTextures::Entry entry = RuntimeTextures::Find(name);
    // Most lookups are of resource textures while no picture was ever shown.
    if (!entry.image && pictures_.empty()) return 0;
    auto it = pictures_.find(std::string(name));
    // The picture was withdrawn: dropping its texture lets Get fall through to the file of that
    // name.
    if (!entry.image) {
        if (it != pictures_.end()) {
            glDeleteTextures(1, &it->second.id);
            pictures_.erase(it);
        }
        return 0;
    }
    if (it != pictures_.end() && it->second.version == entry.version) return it->second.id;
    if (it != pictures_.end()) glDeleteTextures(1, &it->second.id);
    const GLuint id = Upload(*entry.image);
    pictures_[std::string(name)] = {id, entry.version};
    return id;
}

GLuint GlTextureCache::Get(std::string_view name) {
    if (name.empty()) return white_;
    if (const GLuint picture = RuntimePicture(name)) return picture;
    auto it = textures_.find(std::string(name));
    if (it != textures_.end()) return it->second;

    GLuint id = white_;
    std::string path(name);
    auto file = Resources::Resolve(path);
    // The name is tried as given, then with .png, then .jpg; the first hit wins.
    for (const char* ext : {".png", ".jpg"}) {
        if (!file) file = Resources::Resolve(path + ext);
    }
    if (!file) {
        Log::Warning("no texture named '", name, "'");
    } else if (auto image = ImageCodec::Load(*file)) {
        id = Upload(*image);
    }
    // Failures are stored too, as white, so the search and its warning are not repeated each
    // frame.
    textures_.emplace(std::string(name), id);
    return id;
}

}  // namespace platform
