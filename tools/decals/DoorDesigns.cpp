// Door designs, 512 x 256, the front of the truck on the left.
#include <cmath>

#include "Designs.h"
#include "Emblem.h"

namespace decals {
namespace {

// Builds four door decals as cairo paths at fixed pixel coordinates, painted from back to front so
// that later shapes cover earlier ones. Each step adds a path, sets a gradient or colour as the
// source, then fills or strokes it, so the source has to be in place before the paint call.
// Nothing scales with the canvas: another image size needs new coordinates.
const Rgba kInk{0.06, 0.04, 0.14};

struct Tongue {
    double x, y, half, length, curl;
};

// One lick of flame: round at the front, swelling, then thinning to a tip that flicks up.
void AddTongue(cairo_t* cr, const Tongue& t) {
    // A negative curl lifts the tip, as y grows downwards: {78, 58, 22, 250, -40} ends at (328,
    // 18).
    const double tipX = t.x + t.length, tipY = t.y + t.curl;
    // Without a new sub-path, cairo would join the arc to the previous lick with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, t.x, t.y, t.half, M_PI / 2, 3 * M_PI / 2);
    cairo_curve_to(cr, t.x + t.length * 0.35, t.y - t.half * 1.2, t.x + t.length * 0.7,
                   t.y - t.half * 0.2, tipX, tipY);
    cairo_curve_to(cr, t.x + t.length * 0.75, t.y + t.half * 0.1 + t.curl * 0.2,
                   t.x + t.length * 0.45, t.y + t.half * 1.3, t.x, t.y + t.half);
    cairo_close_path(cr);
}

}  // namespace

void DrawFlames(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    // The middle licks start furthest forward and reach furthest back.
    const Tongue tongues[] = {
        {78, 58, 22, 250, -40},  {52, 92, 28, 360, -44},  {36, 128, 32, 440, -34},
        {46, 164, 28, 370, -42}, {66, 198, 24, 280, -46}, {96, 226, 16, 180, -38},
    };
    for (const Tongue& t : tongues) AddTongue(cr, t);
    canvas.SetGradient(10, 0, 480, 0,
                       {{0, {1, 0.95, 0.35}},
                        {0.3, {1, 0.65, 0.05}},
                        {0.65, {0.95, 0.22, 0.02}},
                        {1, {0.75, 0.02, 0.1}}});
    canvas.FillOutlined(kInk, 4);
    // A hot yellow core inside each lick.
    for (const Tongue& t : tongues) {
        // The core stops well short of its lick: the first one's tip is at x = 82 + 137.5 = 219.5,
        // against 328 for the outer shape.
        AddTongue(cr, {t.x + 4, t.y + 2, t.half * 0.45, t.length * 0.55, t.curl * 0.5});
    }
    canvas.SetGradient(10, 0, 300, 0,
                       {{0, {1, 1, 0.85}}, {0.6, {1, 0.9, 0.25}}, {1, {1, 0.7, 0.1, 0.0}}});
    cairo_fill(cr);
}

void DrawStripes(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    struct Band {
        double top, height;
    };
    const Band bands[] = {{62, 40}, {116, 28}, {156, 16}};
    // Leaning forward like fast lettering; the back end breaks into ever shorter dashes.
    auto piece = [&](const Band& b, double x, double length) {
        // The lower edge sits further back than the upper one, by 36 px on the 40 px band.
        const double slant = b.height * 0.9;
        cairo_move_to(cr, x, b.top);
        cairo_line_to(cr, x + length, b.top);
        cairo_line_to(cr, x + length + slant, b.top + b.height);
        cairo_line_to(cr, x + slant, b.top + b.height);
        cairo_close_path(cr);
    };
    for (const Band& b : bands) {
        piece(b, 24, 310);
        double x = 350, length = 50;
        // The height stands in for the slightly smaller slant, so a dash ends before x = 500. On
        // the 40 px band 350 + 50 + 40 = 440 fits, 416 + 32.5 + 40 = 488.5 fits and 464.5 + 21.1 +
        // 40 does not, which leaves two dashes.
        while (x + length + b.height < 500 && length > 6) {
            piece(b, x, length);
            x += length + 16;
            length *= 0.65;
        }
    }
    canvas.SetGradient(24, 0, 500, 0,
                       {{0, {0.0, 0.85, 1.0}}, {0.55, {0.1, 0.35, 1.0}}, {1, {0.55, 0.1, 0.95}}});
    canvas.FillOutlined(kInk, 3);
    // A white pin line along the top of each band.
    for (const Band& b : bands) {
        cairo_move_to(cr, 30, b.top + 4);
        cairo_line_to(cr, 330, b.top + 4);
    }
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, {1, 1, 1, 0.85});
    cairo_stroke(cr);
}

void DrawBolt(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    const double points[][2] = {{36, 96},   {234, 72},  {212, 116}, {382, 94},
                                {356, 134}, {480, 130}, {314, 180}, {338, 150},
                                {166, 176}, {190, 138}, {36, 158}};
    auto path = [&] {
        cairo_move_to(cr, points[0][0], points[0][1]);
        for (const auto& p : points) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // The glow: wide, faint strokes under the bolt.
    for (double width : {44.0, 30.0, 18.0}) {
        // Stroking uses up the path, so it is built again for each width. The layers add up
        // towards the bolt: within 9 px of its edge the alpha reaches 1 - 0.78^3 = 0.53, while
        // from 15 to 22 px out only 0.22 remains.
        path();
        cairo_set_line_width(cr, width);
        SetColour(cr, {0.2, 0.9, 1.0, 0.22});
        cairo_stroke(cr);
    }
    path();
    canvas.SetGradient(0, 70, 0, 182,
                       {{0, {1, 0.75, 0.0}}, {0.45, {1, 1, 0.7}}, {1, {1, 0.55, 0.0}}});
    canvas.FillOutlined(kInk, 4);
}

void DrawLonghaulDoor(Canvas& canvas, const Lettering& lettering) {
    cairo_t* cr = canvas.cr();
    // A swoosh from the roundel back under the lettering.
    cairo_move_to(cr, 120, 204);
    cairo_curve_to(cr, 250, 178, 380, 176, 496, 186);
    cairo_curve_to(cr, 390, 196, 260, 204, 120, 224);
    cairo_close_path(cr);
    canvas.SetGradient(120, 0, 504, 0,
                       {{0, {1, 0.45, 0.05}}, {0.7, {1, 0.8, 0.1}}, {1, {1, 0.9, 0.3, 0.0}}});
    canvas.FillOutlined(kInk, 2.5);

    // Drawn after the swoosh to cover the upper part of its blunt front end: the rim reaches 1.04
    // * 84 = 87 px from the centre.
    DrawEmblem(canvas, 100, 124, 84);

    // A width of 296 centred on 342 starts at x = 194 at the earliest, just clear of the roundel,
    // whose rim ends near 187.
    lettering.AddPath(cr, "LONGHAUL", 342, 98, 40, 1, 296);
    canvas.SetGradient(0, 70, 0, 128, {{0, {1, 1, 1}}, {1, {0.8, 0.86, 0.95}}});
    canvas.FillOutlined(kInk, 4);
    lettering.AddPath(cr, "FREIGHT", 342, 150, 26, 10, 296);
    canvas.SetGradient(0, 136, 0, 168, {{0, {1, 0.85, 0.2}}, {1, {1, 0.55, 0.05}}});
    canvas.FillOutlined(kInk, 3);
}

}  // namespace decals
