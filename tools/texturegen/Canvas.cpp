// The cairo surface of one texture and the drawing moves its designs share.
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace texturegen {

// Colour helpers feed cairo sources, and a canvas owns one image surface with the context that
// draws on it. Designs draw through the context, with shapes near an edge repeated by whole tiles.
// Fields computed per pixel go to a temporary layer that is then composited over the image;
// brightness changes and relief are both grey fields sent down that path with soft light. Reading
// a pixel or writing the PNG flushes the surface first.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
Rgba WithAlpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }
void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
void SetRgba(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace {
// Takes over the caller's reference to p: the context holds its own once the source is set, so the
// pattern is released here.
void SetPattern(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    }
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}
// Clamps before scaling, so values outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5 and
// rounds to 128.
std::uint8_t Byte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}
}  // namespace

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops) {
    SetPattern(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}
void SetRadial(cairo_t* cr, double x, double y, double r0, double r1,
               std::initializer_list<Stop> stops) {
    SetPattern(cr, cairo_pattern_create_radial(x, y, r0, x, y, r1), stops);
}

Canvas::Canvas(int width, int height, bool alpha)
    : width_(width),
      height_(height),
      alpha_(alpha),
      surface_(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width,
                                          height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Wrapped(double x0, double y0, double x1, double y1,
                     const std::function<void()>& draw) {
    double tileW = width_, tileH = height_;
    // Turns the tile's size from pixels into user units: 512 pixels under a scale of 2 are 256
    // units.
    cairo_device_to_user_distance(cr_, &tileW, &tileH);
    for (int sy = -1; sy <= 1; ++sy) {
        for (int sx = -1; sx <= 1; ++sx) {
            const double dx = sx * tileW, dy = sy * tileH;
            // With a 256 wide tile, a box from 250 to 260 is drawn in place and again at -6 to 4;
            // the shift to 506 is skipped.
            if (x1 + dx < 0 || x0 + dx > tileW || y1 + dy < 0 || y0 + dy > tileH) continue;
            // Each copy starts from the same context state, so draw may change it but must be
            // repeatable.
            cairo_save(cr_);
            cairo_translate(cr_, dx, dy);
            draw();
            cairo_restore(cr_);
        }
    }
}

void Canvas::PaintField(const std::function<Rgba(double u, double v)>& field, cairo_operator_t op) {
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_surface_flush(layer);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by the stride in bytes, as cairo may pad them beyond the width.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const Rgba c = field((x + 0.5) / width_, (y + 0.5) / height_);
            const double a = std::clamp(c.a, 0.0, 1.0);
            // cairo keeps premultiplied ARGB in native-endian words.
            row[x] = (std::uint32_t{Byte(a)} << 24) | (std::uint32_t{Byte(c.r * a)} << 16) |
                     (std::uint32_t{Byte(c.g * a)} << 8) | Byte(c.b * a);
        }
    }
    // Tells cairo the pixels were written behind its back, before the layer is used as a source.
    cairo_surface_mark_dirty(layer);
    cairo_save(cr_);
    // The layer is already in image pixels, so the caller's scale must not apply to it.
    cairo_identity_matrix(cr_);
    cairo_set_operator(cr_, op);
    cairo_set_source_surface(cr_, layer, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(layer);
}

void Canvas::Modulate(const std::function<double(double u, double v)>& f, double amount) {
    // Soft light of a grey field: mid grey keeps the image, lighter lifts it, darker sinks it.
    PaintField(
        [&](double u, double v) {
            // An f of 0.5 with amount 0.2 gives a grey of 0.6.
            const double g = 0.5 + 0.5 * std::clamp(f(u, v) * amount * 2, -1.0, 1.0);
            return Rgba{g, g, g, 1};
        },
        CAIRO_OPERATOR_SOFT_LIGHT);
}

std::vector<double> Canvas::Sample(const std::function<double(double u, double v)>& f) const {
    std::vector<double> values(static_cast<std::size_t>(width_ * height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            values[static_cast<std::size_t>(y * width_ + x)] =
                f((x + 0.5) / width_, (y + 0.5) / height_);
        }
    }
    return values;
}

void Canvas::PaintRelief(const std::vector<double>& heights, double strength) {
    const auto at = [&](int x, int y) {
        // Adding the width first keeps -1 from giving a negative remainder: it becomes the last
        // column.
        x = (x + width_) % width_;
        y = (y + height_) % height_;
        return heights[static_cast<std::size_t>(y * width_ + x)];
    };
    PaintField(
        [&](double u, double v) {
            const int x = static_cast<int>(u * width_), y = static_cast<int>(v * height_);
            // Ground rising towards the lower right faces the light at the upper left and gets
            // lighter than mid grey.
            const double slope = (at(x + 1, y + 1) - at(x - 1, y - 1)) * strength;
            const double g = 0.5 + 0.5 * std::clamp(slope, -1.0, 1.0);
            return Rgba{g, g, g, 1};
        },
        CAIRO_OPERATOR_SOFT_LIGHT);
}

// Divides the stored colour by alpha to undo the premultiplying; a fully transparent pixel gives
// black. Without an alpha channel the top byte is ignored and alpha is 1. x and y must lie inside
// the image.
Rgba Canvas::Pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    const double a = alpha_ ? ((p >> 24) & 0xff) / 255.0 : 1.0;
    const auto channel = [&](int shift) { return a > 0 ? ((p >> shift) & 0xff) / 255.0 / a : 0.0; };
    return {channel(16), channel(8), channel(0), a};
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace texturegen
