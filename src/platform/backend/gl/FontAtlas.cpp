// FreeType rasterising and shelf packing into a 1024 x 1024 texture.
#include "FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Rasterises glyphs when first asked for and packs them in rows into one single-channel texture,
// keeping their corners and metrics in a map by code point and pixel size. Get returns a cached
// entry or draws and uploads a new one at the pen; when the rows run out, Reset empties texture
// and map and raises the generation. References and corners handed out earlier are void after
// that, so callers must compare generations. Without a face, lookups give empty glyphs.
constexpr int kAtlasSize = 1024;
// A white square in the top-left corner; glyphs are packed from below it. Its centre texel
// filters to white from its neighbours too.
constexpr int kWhiteSide = 3;

FT_Face Face(void* f) { return static_cast<FT_Face>(f); }

}  // namespace

FontAtlas::FontAtlas(const std::string& fontFile) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("FreeType could not start; text will not be drawn");
        return;
    }
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        Log::Error("font ", fontFile, " could not be read; text will not be drawn");
        return;
    }
    face_ = face;
    glGenTextures(1, &texture_);
    Reset();
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
    // The face goes before its library: closing the library frees faces still open in it, so the
    // other order would free this one twice.
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontAtlas::Reset() {
    ++generation_;
    glyphs_.clear();
    penX_ = 1;
    // The pen starts at (1, 4): rows 0 to 2 hold the white square and row 3 stays empty, so
    // filtering a glyph's top edge does not pick up white.
    penY_ = kWhiteSide + 1;
    rowHeight_ = 0;
    std::vector<uint8_t> clear(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    for (int y = 0; y < kWhiteSide; ++y) {
        std::fill_n(clear.begin() + static_cast<std::ptrdiff_t>(y) * kAtlasSize, kWhiteSide, 255);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Colour channels are fixed to one and alpha reads the stored red byte, which gives (1, 1, 1,
    // coverage) from a one-channel texture.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}

Vec2 FontAtlas::WhiteUv() { return Vec2(kWhiteSide * 0.5f / kAtlasSize); }

// Font units scaled to pixels: a height of 2400 on an em of 2048 gives 18.75 at 16 pixels. Without
// a face the pixel size itself stands in.
float FontAtlas::LineHeight(int pixelSize) const {
    if (!face_) return static_cast<float>(pixelSize);
    return static_cast<float>(Face(face_)->height) / static_cast<float>(Face(face_)->units_per_EM) *
           static_cast<float>(pixelSize);
}

float FontAtlas::Ascender(int pixelSize) const {
    if (!face_) return static_cast<float>(pixelSize);
    return static_cast<float>(Face(face_)->ascender) /
           static_cast<float>(Face(face_)->units_per_EM) * static_cast<float>(pixelSize);
}

const Glyph& FontAtlas::Get(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry is stored before loading, so a glyph that fails to load stays as an empty one and
    // is not tried again until a reset.
    Glyph& glyph = glyphs_[key];
    if (!face_) return glyph;
    FT_Face face = Face(face_);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // A column is kept free to the right of the glyph: at pen 1000 a width of 23 still fits, 24
    // moves to the next row.
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
        // Full: start over; glyphs still needed this frame come back on their next use.
        Reset();
        // Reset destroyed the entry that `glyph` refers to, so the lookup starts afresh instead of
        // going on with it.
        return Get(codePoint, pixelSize);
    }
    if (w > 0 && h > 0) {
        std::vector<uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            std::copy_n(bitmap.buffer + y * bitmap.pitch, w,
                        rows.begin() + static_cast<std::ptrdiff_t>(y) * w);
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE,
                        rows.data());
    }
    const float s = 1.0f / kAtlasSize;
    // The atlas keeps FreeType's top-down rows, so v grows downwards within a glyph.
    glyph.uvMin = Vec2(static_cast<float>(penX_) * s, static_cast<float>(penY_) * s);
    glyph.uvMax = Vec2(static_cast<float>(penX_ + w) * s, static_cast<float>(penY_ + h) * s);
    glyph.size = Vec2(static_cast<float>(w), static_cast<float>(h));
    glyph.bearing = Vec2(static_cast<float>(face->glyph->bitmap_left),
                         static_cast<float>(face->glyph->bitmap_top));
    // FreeType gives the advance in 64ths of a pixel: 640 is 10 pixels.
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return glyph;
}

std::vector<char32_t> FontAtlas::DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // An invalid lead byte, or a sequence running past the end, costs one byte and yields one
        // U+FFFD; decoding resumes at the next byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok || cp > 0x10FFFF) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace platform
