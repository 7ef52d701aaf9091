// Lettering for the decals in one fixed font file, so the images do not change with the fonts
// a machine happens to have. Text is always laid out upright, even on a mirrored canvas.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string_view>

namespace decals {

class Lettering {
public:
    static constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit Lettering(const std::filesystem::path& font = kFont);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool Valid() const { return face_ != nullptr; }
    // Adds `text` to the current path, centred on (x, y), `size` px tall capitals with
    // `tracking` px between letters, smaller where it would be wider than `maxWidth`; reads
    // left to right whatever the canvas's mirroring.
    void AddPath(cairo_t* cr, std::string_view text, double x, double y, double size,
                 double tracking, double maxWidth) const;

private:
    void* library_ = nullptr;  // FT_Library
    void* ftFace_ = nullptr;   // FT_Face
    cairo_font_face_t* face_ = nullptr;
};

}  // namespace decals
