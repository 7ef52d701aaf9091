// The cairo surface and context of one decal image.
#include "Canvas.h"

namespace decals {

// Owns a cairo surface and its context, which the designs draw through before WritePng saves the
// pixels. The surface must be initialised before the context made from it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Mirror() {
    // Maps x to width - x: at width 512, a point at 100 lands on 412.
    cairo_translate(cr_, width_, 0);
    cairo_scale(cr_, -1, 1);
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Canvas::SetGradient(double x0, double y0, double x1, double y1,
                         std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    }
    cairo_set_source(cr_, p);
    // The context holds its own reference to the pattern, so this one can go.
    cairo_pattern_destroy(p);
}

void Canvas::FillOutlined(const Rgba& outlineColour, double outline) {
    // Holds the caller's source while the outline colour replaces it.
    cairo_pattern_t* fill = cairo_pattern_reference(cairo_get_source(cr_));
    cairo_save(cr_);
    SetColour(cr_, outlineColour);
    // A stroke is centred on the path and the fill covers its inner half, so an outline of 4 needs
    // a width of 8.
    cairo_set_line_width(cr_, outline * 2);
    cairo_stroke_preserve(cr_);
    cairo_restore(cr_);
    cairo_set_source(cr_, fill);
    cairo_fill(cr_);
    cairo_pattern_destroy(fill);
}

void SetColour(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace decals
