// FreeType loads the face; cairo lays out and outlines the glyphs without hinting.
#include "Lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <iostream>
#include <string>

namespace decals {

// Loads one font and turns text into outlines on the caller's path. If loading fails, face_ stays
// null, Valid() reports it and AddPath adds nothing. AddPath measures the text letter by letter,
// shrinks it if needed, then places the letters one at a time; the caller sets the colour and
// fills.
Lettering::Lettering(const std::filesystem::path& font) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    if (FT_New_Face(library, font.c_str(), 0, &face) != 0) {
        std::cerr << "longhaul_decalgen: cannot read the font " << font << "\n";
        return;
    }
    ftFace_ = face;
    face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
}

Lettering::~Lettering() {
    if (face_) cairo_font_face_destroy(face_);
    // The face has to go before the library, which would otherwise free it first.
    if (ftFace_) FT_Done_Face(static_cast<FT_Face>(ftFace_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void Lettering::AddPath(cairo_t* cr, std::string_view text, double x, double y, double size,
                        double tracking, double maxWidth) const {
    if (!face_) return;
    cairo_save(cr);
    // Only the centre point goes through the canvas's transform; the glyphs are then laid out in
    // plain device pixels, so mirroring moves the text but does not flip it.
    cairo_user_to_device(cr, &x, &y);
    cairo_identity_matrix(cr);
    cairo_set_font_face(cr, face_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const std::string letters(text);
    // Leaves its font size set on the context, and the drawing loop relies on the last call.
    auto widthAt = [&](double capitals) {
        // DejaVu's capitals stand 0.73 em tall.
        cairo_set_font_size(cr, capitals / 0.73);
        double width = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, letters.substr(i, 1).c_str(), &e);
            width += e.x_advance + (i + 1 < letters.size() ? tracking : 0);
        }
        return width;
    };
    double width = widthAt(size);
    if (width > maxWidth) {
        size *= maxWidth / width;
        width = widthAt(size);
    }
    double pen = x - width * 0.5;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string letter = letters.substr(i, 1);
        cairo_text_extents_t e;
        cairo_text_extents(cr, letter.c_str(), &e);
        // The baseline lies half a capital below y: 40 px capitals centred on 98 stand on 118.
        cairo_move_to(cr, pen, y + size * 0.5);
        cairo_text_path(cr, letter.c_str());
        pen += e.x_advance + tracking;
    }
    // The path is not part of cairo's saved state, so the outlines remain for the caller.
    cairo_restore(cr);
}

}  // namespace decals
