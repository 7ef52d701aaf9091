// The contact sheet: cells of kCell px, a 2 x 2 repeat for tiling images, names under each.
#include "ContactSheet.h"

#include <algorithm>

namespace texturegen {

// Gathers the drawn textures into one page, filling cells from left to right and then down in the
// order of the Add calls. The count moves on with each Add, and Write saves what has been drawn so
// far. There is room for 6 x 7 = 42 images; a further one would land below the surface and not
// show.
ContactSheet::ContactSheet()
    : sheet_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCell * kColumns, kCell * kRows)),
      cr_(cairo_create(sheet_)) {
    cairo_set_source_rgb(cr_, 0.5, 0.5, 0.52);
    cairo_paint(cr_);
}

ContactSheet::~ContactSheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(sheet_);
}

void ContactSheet::Add(const Design& design, const Canvas& canvas) {
    const int x = (count_ % kColumns) * kCell, y = (count_ / kColumns) * kCell;
    ++count_;
    const int repeat = design.tiling == Tiling::None ? 1 : 2;
    const double area = kCell - 24;
    // The smaller ratio keeps the shape: a tiling 512 px square gets 276 / 1024, about 0.27.
    const double scale = std::min(area / (design.width * repeat), area / (design.height * repeat));
    cairo_save(cr_);
    cairo_translate(cr_, x + 4, y + 4);
    cairo_scale(cr_, scale, scale);
    for (int j = 0; j < repeat; ++j) {
        for (int i = 0; i < repeat; ++i) {
            // The offsets are in texture pixels, since the scale is already set.
            cairo_set_source_surface(cr_, canvas.Surface(), i * design.width, j * design.height);
            cairo_paint(cr_);
        }
    }
    cairo_restore(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, 13);
    cairo_move_to(cr_, x + 6, y + kCell - 6);
    cairo_show_text(cr_, design.name.c_str());
}

bool ContactSheet::Write(const std::filesystem::path& file) const {
    cairo_surface_flush(sheet_);
    return cairo_surface_write_to_png(sheet_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace texturegen
