// The traffic cars' trim texture: one image for every surface of a car that is not paint, laid
// out in the cells the car generator maps its faces into (TrimAtlas.h).
#include <cmath>

#include "Catalogue.h"
#include "TrimAtlas.h"

namespace texturegen {
namespace {

using cars::AtlasCell;
using cars::TrimAtlas;

// Paints the car trim image cell by cell over a dark base coat. DrawCarTrim turns an AtlasCell
// into a Box of pixels and passes it to the painter for that surface, or fills it in place where
// one colour or gradient will do. The painters share one cairo context and set no clip, so a
// painter has to keep its shapes inside its own Box, and it starts by filling that Box edge to
// edge. Later shapes cover earlier ones, so the order within a painter matters. AddCarDesigns
// hands the whole out as a single opaque image that does not tile.
struct Box {
    double x, y, w, h;  // pixels, y down
};

// Atlas v grows upwards while cairo's y grows downwards, so the box's top comes from v1. A cell
// with v0 = 0.75 and v1 = 1 gets y = 0 and a height of a quarter of kSize.
Box PixelsOf(const AtlasCell& c) {
    const double s = TrimAtlas::kSize;
    return {c.u0 * s, (1 - c.v1) * s, (c.u1 - c.u0) * s, (c.v1 - c.v0) * s};
}

void Rect(cairo_t* cr, const Box& b) { cairo_rectangle(cr, b.x, b.y, b.w, b.h); }

// Four quarter arcs, clockwise on screen from the top right corner; cairo joins one arc to the
// next with a straight line, which makes the sides. The new sub-path stops a line being drawn from
// an earlier current point. The radius must not exceed half the shorter side, or the arcs overlap.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Tinted glass: the dark cabin behind, the sky's reflection high up, a soft streak.
void DrawGlass(cairo_t* cr, const Box& b) {
    Rect(cr, b);
    SetLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, {0.55, 0.66, 0.78, 1}},
               {0.3, {0.24, 0.3, 0.38, 1}},
               {0.62, {0.09, 0.11, 0.14, 1}},
               {1, {0.05, 0.06, 0.08, 1}}});
    cairo_fill(cr);
    // The streak leans right as it rises: 0.15 to 0.3 of the width at the bottom, 0.45 to 0.6 at
    // the top.
    cairo_move_to(cr, b.x + b.w * 0.15, b.y + b.h);
    cairo_line_to(cr, b.x + b.w * 0.45, b.y);
    cairo_line_to(cr, b.x + b.w * 0.6, b.y);
    cairo_line_to(cr, b.x + b.w * 0.3, b.y + b.h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
}

void DrawTread(cairo_t* cr, const Box& b) {
    Rect(cr, b);
    SetColour(cr, {0.09, 0.09, 0.1});
    cairo_fill(cr);
    // Blocks between two grooves, sixteen pitches round.
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
    for (int i = 0; i < 16; ++i) {
        // Sixteen equal steps, each line slanting 6 px to the right on its way down.
        const double x = b.x + b.w * i / 16;
        cairo_move_to(cr, x, b.y);
        cairo_line_to(cr, x + 6, b.y + b.h);
    }
    // Stroking clears the path, so the two grooves below start afresh but still use the same
    // near-black source.
    cairo_stroke(cr);
    for (double f : {0.33, 0.66}) {
        cairo_rectangle(cr, b.x, b.y + b.h * f - 2, b.w, 4);
    }
    cairo_fill(cr);
}

// A tyre's sidewall round a five-spoke alloy, +z of the wheel to the right.
void DrawWheelFace(cairo_t* cr, const Box& b) {
    // The radius comes from the width alone, so the cell must be at least as tall as it is wide to
    // hold the circle.
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = b.w / 2;
    Rect(cr, b);
    SetColour(cr, {0.08, 0.08, 0.09});
    cairo_fill(cr);
    // The gradient starts at 0.6 r, where the sidewall comes out from behind the rim, so its
    // lightest stop lies at 0.6 + 0.7 * 0.4 = 0.88 r.
    cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * M_PI);
    SetRadial(
        cr, cx, cy, r * 0.6, r,
        {{0, {0.06, 0.06, 0.07, 1}}, {0.7, {0.16, 0.16, 0.17, 1}}, {1, {0.07, 0.07, 0.08, 1}}});
    cairo_fill(cr);
    // The rim: a bright lip, the dark barrel behind the spokes.
    cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * M_PI);
    SetLinear(
        cr, 0, cy - r, 0, cy + r,
        {{0, {0.92, 0.93, 0.95, 1}}, {0.5, {0.6, 0.62, 0.65, 1}}, {1, {0.82, 0.83, 0.85, 1}}});
    cairo_fill(cr);
    // Covers the bright disc except for its outer 0.06 r, which stays as the lip.
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
    SetColour(cr, {0.13, 0.13, 0.15});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Spokes stand 72 degrees apart; with y down, the -90 degrees points the first one
        // straight up.
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -r * 0.07);
        cairo_line_to(cr, r * 0.6, -r * 0.13);
        cairo_line_to(cr, r * 0.6, r * 0.13);
        cairo_line_to(cr, 0, r * 0.07);
        cairo_close_path(cr);
        // Restoring undoes the turn but keeps the path, whose points were already transformed when
        // added. The five spokes thus share one fill and one gradient across the wheel.
        cairo_restore(cr);
    }
    SetLinear(cr, cx - r, cy - r, cx + r, cy + r,
              {{0, {0.9, 0.91, 0.93, 1}}, {1, {0.55, 0.57, 0.6, 1}}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * M_PI);
    SetRadial(cr, cx - r * 0.05, cy - r * 0.05, 0, r * 0.2,
              {{0, {0.95, 0.95, 0.96, 1}}, {1, {0.45, 0.46, 0.5, 1}}});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The extra 36 degrees puts the bolts midway between the spokes. At 0.11 r out and 0.025 r
        // in size they stay inside the hub's 0.18 r.
        const double a = 2 * M_PI * i / 5 + M_PI / 5 - M_PI / 2;
        cairo_arc(cr, cx + std::cos(a) * r * 0.11, cy + std::sin(a) * r * 0.11, r * 0.025, 0,
                  2 * M_PI);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
        cairo_fill(cr);
    }
}

// A lamp: a lens in a dark housing, the reflector's glow inside.
void DrawLamp(cairo_t* cr, const Box& b, Rgb lens, Rgb glow, bool head) {
    Rect(cr, b);
    SetColour(cr, {0.05, 0.05, 0.06});
    cairo_fill(cr);
    // The corner radius fits the inset lens as long as the cell is at least 12 px high.
    RoundRect(cr, b.x + 3, b.y + 3, b.w - 6, b.h - 6, b.h * 0.25);
    SetLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, WithAlpha(Mix(lens, {1, 1, 1}, 0.35), 1)}, {1, WithAlpha(Scale(lens, 0.6), 1)}});
    cairo_fill(cr);
    // Inner lamps; the outer one (left of the cell) the larger.
    const int count = head ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        // Centres run from 0.22 to 0.78 of the width: two for a head lamp, and 0.22, 0.5 and 0.78
        // for a tail lamp. The count must stay above one, or this divides by zero.
        const double cx = b.x + b.w * (0.22 + 0.56 * i / (count - 1.0));
        const double r = b.h * (head ? (i == 0 ? 0.3 : 0.24) : 0.22);
        cairo_arc(cr, cx, b.y + b.h / 2, r, 0, 2 * M_PI);
        SetRadial(cr, cx, b.y + b.h / 2, 0, r,
                  {{0, WithAlpha(glow, 1)},
                   {0.5, WithAlpha(Mix(glow, lens, 0.5), 1)},
                   {1, WithAlpha(Scale(lens, head ? 0.8 : 0.7), 1)}});
        cairo_fill(cr);
    }
    // A highlight along the top of the lens.
    cairo_rectangle(cr, b.x + 8, b.y + 6, b.w - 16, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// The light fill survives as a 5 px surround once the dark inset is laid over it; the bar across
// the middle comes last because it covers cells of the mesh.
void DrawGrille(cairo_t* cr, const Box& b) {
    Rect(cr, b);
    SetColour(cr, {0.55, 0.57, 0.6});
    cairo_fill(cr);
    RoundRect(cr, b.x + 5, b.y + 5, b.w - 10, b.h - 10, 8);
    SetColour(cr, {0.04, 0.04, 0.05});
    cairo_fill(cr);
    // Honeycomb of small cells.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 20; ++col) {
            // Odd rows shift by 3 px, half the 6 px pitch, to stagger the cells.
            const double x = b.x + 10 + col * 6.0 + (row % 2) * 3, y = b.y + 10 + row * 5.0;
            // A cell that is kept ends at least 8 px from the right edge and 9 px from the bottom,
            // inside the dark inset.
            if (x > b.x + b.w - 12 || y > b.y + b.h - 12) continue;
            cairo_rectangle(cr, x, y, 4, 3);
        }
    }
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_fill(cr);
    cairo_rectangle(cr, b.x + 5, b.y + b.h / 2 - 2, b.w - 10, 4);
    SetColour(cr, {0.75, 0.77, 0.8});
    cairo_fill(cr);
}

// A plate: white with a blue band and dark blocks for letters (none readable).
void DrawPlate(cairo_t* cr, const Box& b) {
    Rect(cr, b);
    SetColour(cr, {0.1, 0.1, 0.1});
    cairo_fill(cr);
    const double h = b.w / 4.2;  // the plate's shape, letterboxed in its cell
    const double y = b.y + (b.h - h) / 2;
    RoundRect(cr, b.x + 2, y, b.w - 4, h, 3);
    SetColour(cr, {0.94, 0.94, 0.9});
    cairo_fill(cr);
    cairo_rectangle(cr, b.x + 3, y + 1, 9, h - 2);
    SetColour(cr, {0.1, 0.25, 0.65});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // Leaves a gap between two groups of three. The blocks have a fixed pitch of 14.5 px, so
        // the last ends 18 + 87 + 9 = 114 px from the left whatever the cell's width.
        if (i == 3) continue;
        cairo_rectangle(cr, b.x + 18 + i * 14.5, y + h * 0.22, 9, h * 0.56);
    }
    SetColour(cr, {0.1, 0.1, 0.12});
    cairo_fill(cr);
}

void DrawDestination(cairo_t* cr, const Box& b) {
    Rect(cr, b);
    SetColour(cr, {0.03, 0.03, 0.035});
    cairo_fill(cr);
    // Segments of a route number and a place, in amber.
    const double cell = 6;
    // Stops two columns short because the first is moved in by one, which leaves a margin on both
    // sides. A cell 128 px wide gives 21 - 2 = 19 columns.
    for (int col = 0; col < static_cast<int>(b.w / cell) - 2; ++col) {
        for (int row = 0; row < 7; ++row) {
            // Columns 0 to 7 hold two figures, each three columns wide and one blank. Columns 8 to
            // 10 stay dark, and from 11 on every fifth column is a gap and the rest follow a fixed
            // pattern: column 11 is lit in row 0 (77 % 5 = 2) but not in row 2 (83 % 5 = 3).
            const bool lit = col < 8 ? (col % 4 != 3 && (row == 0 || row == 6 || col % 4 == 0 ||
                                                         (col % 4 == 2 && row < 4)))
                                     : (col > 10 && col % 5 != 0 && ((col * 7 + row * 3) % 5 < 3));
            if (!lit) continue;
            cairo_rectangle(cr, b.x + cell + col * cell, b.y + 11 + row * cell, cell - 1.5,
                            cell - 1.5);
        }
    }
    SetColour(cr, {1.0, 0.66, 0.1});
    cairo_fill(cr);
}

void DrawCarTrim(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    SetColour(cr, {0.06, 0.06, 0.07});
    // The base coat covers the whole canvas, so it has to come before the cells.
    cairo_paint(cr);
    DrawGlass(cr, PixelsOf(TrimAtlas::kGlass));
    DrawTread(cr, PixelsOf(TrimAtlas::kTread));
    DrawWheelFace(cr, PixelsOf(TrimAtlas::kWheelFace));
    DrawLamp(cr, PixelsOf(TrimAtlas::kHeadLamp), {0.8, 0.84, 0.88}, {1, 1, 0.97}, true);
    DrawLamp(cr, PixelsOf(TrimAtlas::kTailLamp), {0.7, 0.04, 0.04}, {1, 0.35, 0.3}, false);
    DrawGrille(cr, PixelsOf(TrimAtlas::kGrille));
    DrawPlate(cr, PixelsOf(TrimAtlas::kPlate));
    const Box black = PixelsOf(TrimAtlas::kBlack);
    Rect(cr, black);
    SetColour(cr, {0.07, 0.07, 0.075});
    cairo_fill(cr);
    const Box chrome = PixelsOf(TrimAtlas::kChrome);
    Rect(cr, chrome);
    // The quick fall from white at 0.45 to dark at 0.55 reads as a horizon mirrored in the metal.
    SetLinear(cr, 0, chrome.y, 0, chrome.y + chrome.h,
              {{0, {0.7, 0.78, 0.88, 1}},
               {0.45, {1, 1, 1, 1}},
               {0.55, {0.3, 0.3, 0.32, 1}},
               {1, {0.6, 0.62, 0.66, 1}}});
    cairo_fill(cr);
    const Box amber = PixelsOf(TrimAtlas::kIndicator);
    Rect(cr, amber);
    SetColour(cr, {1.0, 0.55, 0.05});
    cairo_fill(cr);
    DrawDestination(cr, PixelsOf(TrimAtlas::kDestination));
}

}  // namespace

void AddCarDesigns(std::vector<Design>& out) {
    out.push_back(
        {"CarTrim", TrimAtlas::kSize, TrimAtlas::kSize, false, Tiling::None, DrawCarTrim});
}

}  // namespace texturegen
