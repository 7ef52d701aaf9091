// Bumper designs, 1024 x 128: a long, low strip under the grille.
#include <cmath>

#include "Designs.h"
#include "Emblem.h"

namespace decals {
namespace {

// Draws three bumper strips in cairo, each from the back layer to the front. A design builds a
// path, sets a colour or gradient as the source, then fills it; filling clears the path, so the
// next shape starts afresh.
const Rgba kInk{0.05, 0.05, 0.12};

// The new sub-path keeps cairo from drawing a line from an earlier point. Cairo joins the four
// corner arcs with straight edges by itself.
void AddRoundedBar(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

void DrawCheckerBand(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    constexpr double kSquare = 32, kTop = 32;
    // Whole squares in the middle, shrinking towards both ends as if the band breaks up.
    for (int col = 0; col < 30; ++col) {
        const double x = 32 + col * kSquare;
        const double fromMiddle = std::abs(x + kSquare / 2 - 512) / 512;
        // Column 0 has its centre at 48, so fromMiddle is 0.906 and scale is 1 - 0.306 * 1.9 =
        // 0.42: a square about 13 px wide.
        const double scale = fromMiddle < 0.6 ? 1 : 1 - (fromMiddle - 0.6) * 1.9;
        for (int row = 0; row < 2; ++row) {
            const double s = kSquare * scale;
            const double cx = x + kSquare / 2, cy = kTop + row * kSquare + kSquare / 2;
            cairo_rectangle(cr, cx - s / 2, cy - s / 2, s, s);
            SetColour(cr, (row + col) % 2 == 0 ? Rgba{0.03, 0.03, 0.05} : Rgba{1, 1, 1});
            canvas.FillOutlined(kInk, 1.5);
        }
    }
    // The squares span y 32 to 96, so these bars, at 20 to 28 and 100 to 108, leave 4 px free.
    // Both join one path and share one fill.
    for (double y : {kTop - 12, kTop + 2 * kSquare + 4}) {
        AddRoundedBar(cr, 200, y, 824, y + 8, 4);
    }
    canvas.SetGradient(200, 0, 824, 0,
                       {{0, {1, 0.1, 0.1, 0}},
                        {0.2, {1, 0.15, 0.1}},
                        {0.8, {1, 0.15, 0.1}},
                        {1, {1, 0.1, 0.1, 0}}});
    cairo_fill(cr);
}

void DrawLonghaulBumper(Canvas& canvas, const Lettering& lettering) {
    cairo_t* cr = canvas.cr();
    // A banner with arrow-cut ends between two roundels.
    cairo_move_to(cr, 130, 22);
    cairo_line_to(cr, 894, 22);
    cairo_line_to(cr, 930, 64);
    cairo_line_to(cr, 894, 106);
    cairo_line_to(cr, 130, 106);
    cairo_line_to(cr, 94, 64);
    cairo_close_path(cr);
    canvas.SetGradient(0, 22, 0, 106,
                       {{0, {1, 0.35, 0.1}}, {0.5, {0.9, 0.08, 0.08}}, {1, {0.6, 0.0, 0.08}}});
    canvas.FillOutlined(kInk, 4);
    lettering.AddPath(cr, "LONGHAUL FREIGHT", 512, 64, 42, 5, 720);
    canvas.SetGradient(0, 40, 0, 88, {{0, {1, 1, 1}}, {1, {1, 0.88, 0.55}}});
    canvas.FillOutlined(kInk, 3.5);
    DrawEmblem(canvas, 70, 64, 56);
    DrawEmblem(canvas, 954, 64, 56);
}

void DrawHazard(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    AddRoundedBar(cr, 24, 20, 1000, 108, 18);
    SetColour(cr, {1, 0.8, 0.0});
    canvas.FillOutlined(kInk, 4);
    cairo_save(cr);
    AddRoundedBar(cr, 24, 20, 1000, 108, 18);
    // Clipping consumes the path and holds until the restore, so the stripes may overshoot the
    // bar.
    cairo_clip(cr);
    // Stripes lean away from the middle on each side, as on a working truck's bumper.
    for (double x = -40; x < 1064; x += 64) {
        // The stripe at x = 472 leans left and the next, at 536, leans right.
        const double lean = x < 512 ? -44 : 44;
        cairo_move_to(cr, x, 108);
        cairo_line_to(cr, x + 30, 108);
        cairo_line_to(cr, x + 30 + lean, 20);
        cairo_line_to(cr, x + lean, 20);
        cairo_close_path(cr);
    }
    SetColour(cr, {0.06, 0.06, 0.08});
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline is stroked again because the stripes covered its inner part, and after the
    // restore because the clip would cut off its outer half.
    AddRoundedBar(cr, 24, 20, 1000, 108, 18);
    cairo_set_line_width(cr, 5);
    SetColour(cr, kInk);
    cairo_stroke(cr);
}

}  // namespace decals
