// One decal image being drawn: a transparent cairo surface with its context, and the few
// drawing moves every design uses.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <initializer_list>

namespace decals {

struct Rgba {
    double r, g, b, a = 1;
};

struct Stop {
    double at;
    Rgba colour;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws mirrored left to right from now on: the right door of a pair.
    void Mirror();
    bool WritePng(const std::filesystem::path& file) const;

    // A linear gradient from (x0, y0) to (x1, y1) as the source.
    void SetGradient(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
    // Strokes the current path with a dark outline of `outline` px, then fills it with the
    // current source: overlapping shapes of one path show one outline round the whole.
    void FillOutlined(const Rgba& outlineColour, double outline);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void SetColour(cairo_t* cr, const Rgba& c);

}  // namespace decals
