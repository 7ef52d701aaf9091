// The roundel is drawn from the back forwards: disc, sun, road, lane marks, rim.
#include "Emblem.h"

#include <cmath>

namespace decals {

void DrawEmblem(Canvas& canvas, double cx, double cy, double r) {
    cairo_t* cr = canvas.cr();
    const Rgba ink{0.05, 0.07, 0.2};
    cairo_save(cr);

    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    canvas.SetGradient(cx, cy - r, cx, cy + r,
                       {{0, {0.1, 0.45, 0.95}}, {0.55, {0.05, 0.2, 0.6}}, {1, {0.03, 0.08, 0.3}}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);

    // The sun sits on the horizon, a little above the middle.
    const double horizon = cy - r * 0.08;
    cairo_arc(cr, cx, horizon, r * 0.42, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    canvas.SetGradient(cx, horizon - r * 0.42, cx, horizon,
                       {{0, {1, 0.85, 0.2}}, {1, {1, 0.4, 0.05}}});
    cairo_fill(cr);

    // The road narrows to the horizon and bends a little on its way.
    cairo_move_to(cr, cx - r * 0.95, cy + r);
    cairo_curve_to(cr, cx - r * 0.45, cy + r * 0.45, cx - r * 0.05, cy + r * 0.2, cx - r * 0.03,
                   horizon);
    cairo_line_to(cr, cx + r * 0.03, horizon);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.2, cx + r * 0.5, cy + r * 0.45, cx + r * 0.95,
                   cy + r);
    cairo_close_path(cr);
    canvas.SetGradient(cx, horizon, cx, cy + r, {{0, {0.35, 0.35, 0.4}}, {1, {0.12, 0.12, 0.15}}});
    cairo_fill(cr);

    // Lane marks grow as they come closer.
    for (int i = 0; i < 4; ++i) {
        const double t0 = 0.12 + i * 0.22, t1 = t0 + 0.1 + i * 0.03;
        const double y0 = horizon + (cy + r - horizon) * t0, y1 = horizon + (cy + r - horizon) * t1;
        const double x0 = cx + r * 0.05 * (1 - t0), x1 = cx + r * 0.05 * (1 - t1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, r * (0.02 + 0.05 * t1));
        SetColour(cr, {1, 0.9, 0.3});
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * M_PI);
    cairo_set_line_width(cr, r * 0.12);
    canvas.SetGradient(cx - r, cy - r, cx + r, cy + r,
                       {{0, {1, 0.92, 0.5}}, {0.5, {0.95, 0.65, 0.1}}, {1, {0.7, 0.4, 0.02}}});
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 1.02, 0, 2 * M_PI);
    cairo_set_line_width(cr, r * 0.04);
    SetColour(cr, ink);
    cairo_stroke(cr);
}

}  // namespace decals
