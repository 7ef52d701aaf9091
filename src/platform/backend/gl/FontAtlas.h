// Glyphs of DejaVu Sans rasterised with FreeType on demand into one alpha texture.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Glyph {
    Vec2 uvMin{0}, uvMax{0};
    Vec2 size{0};     // pixels
    Vec2 bearing{0};  // pen to the glyph's top-left: x right, y up
    float advance = 0;
};

class FontAtlas {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit FontAtlas(const std::string& fontFile = kDefaultFont);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool Valid() const { return face_ != nullptr; }
    // The glyph of a code point at a pixel size; a missing glyph gives the font's box.
    const Glyph& Get(char32_t codePoint, int pixelSize);
    // Distance between baselines, and from the top of a line to its baseline.
    float LineHeight(int pixelSize) const;
    float Ascender(int pixelSize) const;
    // Alpha-only: samples read (1, 1, 1, coverage), so a colour times the texture tints glyphs.
    GLuint Texture() const { return texture_; }
    // A spot that reads (1, 1, 1, 1): plain quads drawn with it join the glyphs' draw call.
    static Vec2 WhiteUv();
    // Goes up each time the atlas fills and starts over: glyph corners taken before are void.
    uint32_t Generation() const { return generation_; }
    // Code points of UTF-8 text; malformed bytes become U+FFFD.
    static std::vector<char32_t> DecodeUtf8(std::string_view text);

private:
    void Reset();

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    GLuint texture_ = 0;
    uint32_t generation_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace platform
