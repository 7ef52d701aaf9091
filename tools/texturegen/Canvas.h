// One texture being drawn: a cairo image surface with its context, and the drawing moves the
// designs share: copies across the tile's edges, per-pixel fields, colours.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

namespace texturegen {

struct Rgb {
    double r, g, b;
};
struct Rgba {
    double r, g, b, a = 1;
};
struct Stop {
    double at;
    Rgba colour;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double f);
Rgba WithAlpha(Rgb c, double a);
void SetColour(cairo_t* cr, Rgb c, double alpha = 1);
void SetRgba(cairo_t* cr, const Rgba& c);
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double x, double y, double r0, double r1,
               std::initializer_list<Stop> stops);

class Canvas {
public:
    Canvas(int width, int height, bool alpha);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasAlpha() const { return alpha_; }

    // Draws once for every whole-tile shift of the box (x0, y0)-(x1, y1), in the current user
    // units (a scale only), that reaches into the image: a shape across an edge comes back in
    // at the opposite one.
    void Wrapped(double x0, double y0, double x1, double y1, const std::function<void()>& draw);
    // The same for a box of `reach` round (x, y).
    void WrappedAround(double x, double y, double reach, const std::function<void()>& draw) {
        Wrapped(x - reach, y - reach, x + reach, y + reach, draw);
    }

    // Paints a field computed per pixel (u, v in 0..1 across the image) with `op`.
    void PaintField(const std::function<Rgba(double u, double v)>& field,
                    cairo_operator_t op = CAIRO_OPERATOR_OVER);
    // Multiplies the image's brightness by 1 + amount * f(u, v) (f about -1..1).
    void Modulate(const std::function<double(double u, double v)>& f, double amount);

    // Heights sampled per pixel, then lit from the upper left (wrapping at the edges): bumps
    // and grooves of `strength` (brightness change per unit of height per pixel).
    std::vector<double> Sample(const std::function<double(double u, double v)>& f) const;
    void PaintRelief(const std::vector<double>& heights, double strength);

    Rgba Pixel(int x, int y) const;
    bool WritePng(const std::filesystem::path& file) const;

private:
    int width_, height_;
    bool alpha_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace texturegen
