// Bonnet and badge-panel designs, 512 x 256. On a bonnet the top edge points to the front.
#include <cmath>

#include "Designs.h"

namespace decals {
namespace {

// Paints three designs at fixed coordinates around the centre line x = 256. The path builders add
// closed outlines without painting them, so many feathers or squares can share one source and one
// fill. Layers go from back to front: wings, roundel and star, or red edges, white band and black
// squares.
const Rgba kInk{0.05, 0.05, 0.14};

void AddStar(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up because y grows downwards; even ones
        // lie on the outer radius, odd ones on the inner.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

// One swept feather of a wing, from the roundel out to its tip; `side` -1 left, 1 right.
void AddFeather(cairo_t* cr, double cx, double side, double rootY, double tipX, double tipY,
                double width) {
    cairo_new_sub_path(cr);
    // tipX is a distance from cx, which `side` mirrors, while rootY and tipY are canvas positions.
    // The root lies 60 px out, inside the 80 px roundel painted later.
    cairo_move_to(cr, cx + side * 60, rootY - width * 0.5);
    cairo_curve_to(cr, cx + side * (tipX * 0.45), rootY - width * 1.4, cx + side * (tipX * 0.8),
                   tipY - width * 0.2, cx + side * tipX, tipY);
    cairo_curve_to(cr, cx + side * (tipX * 0.75), tipY + width * 0.9, cx + side * (tipX * 0.4),
                   rootY + width * 0.6, cx + side * 60, rootY + width * 0.5);
    cairo_close_path(cr);
}

}  // namespace

void DrawWingedStar(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    const double cx = 256, cy = 130;
    // Wings first, so the roundel overlaps their roots.
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 5; ++i) {
            // From top to bottom the feathers get shorter, narrower and flatter: the first runs
            // from y = 96 to a tip 232 px out at y = 42, the last from y = 168 to a tip 104 px out
            // at y = 170. The root corners stay within about 76 px of the centre, so the disc
            // hides them.
            AddFeather(cr, cx, side, cy - 34 + i * 18, 232 - i * 32, cy - 88 + i * 32,
                       26 - i * 2.5);
        }
    }
    canvas.SetGradient(0, cy - 100, 0, cy + 60,
                       {{0, {1, 1, 1}}, {0.5, {0.78, 0.84, 0.92}}, {1, {0.45, 0.52, 0.65}}});
    canvas.FillOutlined(kInk, 3);

    cairo_arc(cr, cx, cy, 80, 0, 2 * M_PI);
    canvas.SetGradient(cx, cy - 80, cx, cy + 80, {{0, {0.9, 0.1, 0.15}}, {1, {0.45, 0.0, 0.08}}});
    canvas.FillOutlined(kInk, 3);
    cairo_arc(cr, cx, cy, 72, 0, 2 * M_PI);
    // The ring covers radii 68 to 76 and leaves 4 px of red showing outside it.
    cairo_set_line_width(cr, 8);
    canvas.SetGradient(cx - 72, cy - 72, cx + 72, cy + 72,
                       {{0, {1, 0.93, 0.55}}, {0.5, {0.95, 0.68, 0.1}}, {1, {0.7, 0.42, 0.02}}});
    cairo_stroke(cr);

    // A five-pointed star reaches 60 px up but only about 48.5 px down, so its centre is lowered
    // by 4 px to look balanced in the disc.
    AddStar(cr, cx, cy + 4, 60, 24);
    canvas.SetGradient(cx, cy - 56, cx, cy + 60,
                       {{0, {1, 0.97, 0.7}}, {0.5, {1, 0.78, 0.15}}, {1, {0.85, 0.45, 0.02}}});
    canvas.FillOutlined(kInk, 3);
}

void DrawChevrons(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    const Rgba colours[][2] = {
        {{1, 0.9, 0.15}, {1, 0.65, 0.0}},
        {{1, 0.55, 0.05}, {0.95, 0.3, 0.0}},
        {{0.95, 0.15, 0.1}, {0.7, 0.0, 0.1}},
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (int i = 0; i < 3; ++i) {
        // Pointing up: forwards on a bonnet.
        const double apex = 28 + i * 56, arm = 160, drop = 84, thick = 36;
        // Chevrons start 56 px apart and are 36 px thick at the apex, which leaves a 20 px gap on
        // the centre line. The last one reaches down to 140 + 84 + 21.6 = 245.6, still on the
        // canvas.
        cairo_move_to(cr, 256, apex);
        cairo_line_to(cr, 256 + arm, apex + drop);
        cairo_line_to(cr, 256 + arm - thick * 0.8, apex + drop + thick * 0.6);
        cairo_line_to(cr, 256, apex + thick);
        cairo_line_to(cr, 256 - arm + thick * 0.8, apex + drop + thick * 0.6);
        cairo_line_to(cr, 256 - arm, apex + drop);
        cairo_close_path(cr);
        canvas.SetGradient(0, apex, 0, apex + drop + thick,
                           {{0, colours[i][0]}, {1, colours[i][1]}});
        canvas.FillOutlined(kInk, 4);
    }
}

void DrawCheckerFlag(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    constexpr int kColumns = 14, kRows = 4;
    // The band spans x = 46 to 466. Its width, 14 * 30 = 420, is also the literal wavelength in
    // `wave`, so both must change together to keep one full wave from end to end.
    constexpr double kSquare = 30, kLeft = 256 - kColumns * kSquare / 2, kTop = 70;
    constexpr double kRight = kLeft + kColumns * kSquare, kBottom = kTop + kRows * kSquare;
    // The band waves like a flag: every edge follows the wave from column to column.
    auto wave = [](double x) { return 12 * std::sin((x - kLeft) / 420 * 2 * M_PI); };
    // Runs along the top edge and back along the bottom, bending only at column lines. Strips that
    // share a column therefore meet exactly, whatever their height.
    auto strip = [&](double top, double bottom, int from, int to) {
        for (int c = from; c <= to; ++c) {
            const double x = kLeft + c * kSquare;
            if (c == from) {
                cairo_move_to(cr, x, top + wave(x));
            } else {
                cairo_line_to(cr, x, top + wave(x));
            }
        }
        for (int c = to; c >= from; --c) {
            const double x = kLeft + c * kSquare;
            cairo_line_to(cr, x, bottom + wave(x));
        }
        cairo_close_path(cr);
    };
    // Red edges above and below the band.
    strip(kTop - 16, kTop - 6, 0, kColumns);
    strip(kBottom + 6, kBottom + 16, 0, kColumns);
    canvas.SetGradient(kLeft, 0, kRight, 0,
                       {{0, {0.85, 0.0, 0.1}}, {0.5, {1, 0.25, 0.1}}, {1, {0.85, 0.0, 0.1}}});
    canvas.FillOutlined(kInk, 2);
    strip(kTop, kBottom, 0, kColumns);
    SetColour(cr, {1, 1, 1});
    canvas.FillOutlined(kInk, 3);
    for (int row = 0; row < kRows; ++row) {
        // Odd rows start one column in, so each row gets seven black squares; the white ones are
        // the band showing through.
        for (int col = row % 2; col < kColumns; col += 2) {
            strip(kTop + row * kSquare, kTop + (row + 1) * kSquare, col, col + 1);
        }
    }
    SetColour(cr, {0.04, 0.04, 0.06});
    cairo_fill(cr);
}

}  // namespace decals
