// The building façades by day and their night overlays, drawn in metres over their layouts.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "FacadeLayout.h"
#include "Marks.h"
#include "Noise.h"

namespace texturegen {
namespace {

// Draws the façades as pairs: an opaque wall by day and an overlay with alpha that holds the lit
// glass by night. Both images of a pair build the same FacadeLayout, so their panes line up. A
// painter calls InMetres first and leaves that scale on, so positions and line widths after it are
// in metres. The day painters work from back to front: wall and weathering, then windows, then
// whatever projects over them. Variation comes from seeded Random objects read in sequence, so
// adding, dropping or moving one draw changes what follows it in that image.
void InMetres(Canvas& canvas, const FacadeLayout& layout) {
    // The two scales differ: 512 px over 8 m is 64 px a metre across, 512 px over 7 m about 73
    // down.
    cairo_scale(canvas.cr(), canvas.Width() / layout.width, canvas.Height() / layout.height);
}

// Adds to the current path without painting, so several calls can build up one fill or clip.
void RectPath(cairo_t* cr, const Rect& r) { cairo_rectangle(cr, r.x, r.y, r.w, r.h); }

// Glass by day: the sky and the street across from it reflected, a sheen, inside blinds.
void DrawGlass(Canvas& canvas, const FacadeWindow& window, const Rgb& tint, Random& random) {
    cairo_t* cr = canvas.cr();
    for (const Rect& pane : window.panes) {
        const Rect glass = VisibleGlass(window, pane);
        // A pane wholly behind the shutter is skipped before it takes random numbers, so a change
        // of shutters also alters the look of later panes.
        if (glass.h <= 0) continue;
        // A clip can only shrink, so each pane needs its own save and restore. Within it the
        // paints fill just this glass, and shapes may run past its edges.
        cairo_save(cr);
        RectPath(cr, glass);
        cairo_clip(cr);
        // One shift for the three stops makes the whole pane a little lighter or darker than its
        // neighbours without flattening its gradient.
        const double lift = random.Range(-0.05, 0.05);
        SetLinear(cr, 0, glass.y, 0, glass.y + glass.h,
                  {{0, WithAlpha(Scale(tint, 1.55 + lift), 1)},
                   {0.55, WithAlpha(Scale(tint, 0.9 + lift), 1)},
                   {1, WithAlpha(Scale(tint, 0.55 + lift), 1)}});
        cairo_paint(cr);
        if (window.blind > 0) {
            // The blind hangs from the pane's own top, not from the shutter's edge, so a lowered
            // shutter hides its upper slats. Slats of 0.045 m at a pitch of 0.06 m leave gaps of
            // 0.015 m, which DrawNight relies on.
            const double bottom = pane.y + pane.h * window.blind;
            for (double y = pane.y; y < bottom; y += 0.06) {
                cairo_rectangle(cr, glass.x, y, glass.w, 0.045);
            }
            cairo_set_source_rgba(cr, 0.86, 0.84, 0.78, 0.8);
            cairo_fill(cr);
        }
        // A diagonal sheen across the pane.
        const double s = random.Range(-0.3, 0.6);
        // With s between -0.3 and 0.6 the band can start left of the glass or end as far right as
        // 1.55 widths; the clip trims it.
        cairo_move_to(cr, glass.x + glass.w * s, glass.y + glass.h);
        cairo_line_to(cr, glass.x + glass.w * (s + 0.35), glass.y + glass.h);
        cairo_line_to(cr, glass.x + glass.w * (s + 0.95), glass.y);
        cairo_line_to(cr, glass.x + glass.w * (s + 0.6), glass.y);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_fill(cr);
        // The frame's shadow on the glass.
        SetLinear(cr, glass.x, glass.y, glass.x + 0.12, glass.y + 0.12,
                  {{0, {0, 0, 0, 0.35}}, {1, {0, 0, 0, 0}}});
        // Paints the whole clip, but the gradient fades out within the first 0.12 m from the top
        // left corner.
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

// A roller shutter down over the top of the window.
void DrawShutter(cairo_t* cr, const FacadeWindow& window, const Rgb& colour) {
    if (window.shutter <= 0) return;
    const Rect& o = window.opening;
    // The same sum as in VisibleGlass, so the glass begins where the shutter ends: 0.4 of a 1.5 m
    // opening puts the edge 0.6 m down.
    const double bottom = o.y + o.h * window.shutter;
    cairo_rectangle(cr, o.x, o.y, o.w, bottom - o.y);
    SetColour(cr, colour);
    cairo_fill(cr);
    // Seams between the slats, gathered into one path and darkened together; the first lies one
    // slat below the top.
    for (double y = o.y + 0.05; y < bottom; y += 0.05) {
        cairo_rectangle(cr, o.x, y, o.w, 0.008);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    // The bottom rail goes on last, over any seam that falls within its 0.04 m.
    cairo_rectangle(cr, o.x, bottom - 0.04, o.w, 0.04);
    SetColour(cr, Scale(colour, 0.7));
    cairo_fill(cr);
}

// The opening in a solid wall: the reveal's shadow, the frame, then the glass.
void DrawWindowInWall(Canvas& canvas, const FacadeWindow& window, const Rgb& frame,
                      const Rgb& glassTint, Random& random) {
    cairo_t* cr = canvas.cr();
    const Rect& o = window.opening;
    // The shadow shows 0.05 m beyond the opening at the sides and top. At the bottom it ends level
    // with the opening, where the sill takes over.
    RectPath(cr, {o.x - 0.05, o.y - 0.05, o.w + 0.1, o.h + 0.05});
    cairo_set_source_rgba(cr, 0.1, 0.09, 0.08, 0.85);
    cairo_fill(cr);
    // Fills the whole opening with the frame colour; the panes drawn next leave the frame and bars
    // showing between them.
    RectPath(cr, o);
    SetColour(cr, frame);
    cairo_fill(cr);
    DrawGlass(canvas, window, glassTint, random);
    // The shutter hangs outside, so it goes over both frame and glass.
    DrawShutter(cr, window, {0.78, 0.77, 0.74});
}

// A projecting sill under the opening, with its shadow on the wall.
void DrawSill(cairo_t* cr, const Rect& o, const Rgb& colour, double dirt) {
    const double y = o.y + o.h;
    // The shadow starts at 0.07 m, just under the sill's lower edge at 0.08 m, so no strip of bare
    // wall shows between them. Shadow and streaks come before the sill, which covers their upper
    // ends.
    SetLinear(cr, 0, y + 0.07, 0, y + 0.35, {{0, {0, 0, 0, 0.35}}, {1, {0, 0, 0, 0}}});
    cairo_rectangle(cr, o.x - 0.08, y + 0.07, o.w + 0.16, 0.28);
    cairo_fill(cr);
    if (dirt > 0) {
        // Rain runs off the sill's ends and leaves streaks.
        for (double side : {o.x - 0.02, o.x + o.w - 0.12}) {
            SetLinear(cr, 0, y, 0, y + 1.2,
                      {{0, {0.2, 0.18, 0.15, dirt}}, {1, {0.2, 0.18, 0.15, 0}}});
            // Each streak is 0.14 m wide and reaches 0.02 m past its end of the opening, fading to
            // nothing over 1.2 m.
            cairo_rectangle(cr, side, y, 0.14, 1.2);
            cairo_fill(cr);
        }
    }
    SetLinear(cr, 0, y, 0, y + 0.08,
              {{0, WithAlpha(Scale(colour, 1.08), 1)}, {1, WithAlpha(Scale(colour, 0.8), 1)}});
    cairo_rectangle(cr, o.x - 0.1, y, o.w + 0.2, 0.08);
    cairo_fill(cr);
}

// Paints just the lit windows and leaves the rest of the overlay untouched. It uses VisibleGlass
// as the day image does, so a shutter blocks the light by the same amount.
void DrawNight(Canvas& canvas, const FacadeLayout& layout, std::uint64_t seed) {
    cairo_t* cr = canvas.cr();
    InMetres(canvas, layout);
    Random random(seed);
    for (const FacadeWindow& window : layout.windows) {
        if (!window.lit) continue;
        const Rgb light = window.light;
        // Drawn once a window, so the panes of one room share the same brightness.
        const double depth = random.Range(0.75, 1.0);
        for (const Rect& pane : window.panes) {
            const Rect glass = VisibleGlass(window, pane);
            if (glass.h <= 0) continue;
            cairo_save(cr);
            RectPath(cr, glass);
            cairo_clip(cr);
            // Brightest under the ceiling lamp, the room's far wall dimmer below.
            SetLinear(cr, 0, glass.y, 0, glass.y + glass.h,
                      {{0, WithAlpha(Scale(light, depth), 1)},
                       {1, WithAlpha(Scale(light, depth * 0.72), 0.95)}});
            cairo_paint(cr);
            if (window.blind > 0) {
                const double bottom = pane.y + pane.h * window.blind;
                for (double y = pane.y; y < bottom; y += 0.06) {
                    // Where the day image paints the slats, this darkens the gaps between them:
                    // they start 0.045 m into each 0.06 m step and are 0.015 m high. The slats
                    // themselves keep the glow of the room.
                    cairo_rectangle(cr, glass.x, y + 0.045, glass.w, 0.015);
                }
                SetColour(cr, Scale(light, 0.45), 1);
                cairo_fill(cr);
            }
            // Something standing in the room: a dim shape low in the pane.
            if (random.Chance(0.5)) {
                // The shape is at most half as wide as the glass, so the range for its left edge
                // below can't turn negative.
                const double w = glass.w * random.Range(0.25, 0.5);
                const double x = glass.x + random.Range(0, glass.w - w);
                // The full glass height is more than is needed; the clip cuts the shape off at the
                // bottom of the pane.
                cairo_rectangle(cr, x, glass.y + glass.h * random.Range(0.6, 0.8), w, glass.h);
                SetColour(cr, Scale(light, 0.55), 1);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
    }
}

// Bricks: 36 a tile across, 96 courses up, half-brick bond.
void DrawBrickWall(Canvas& canvas, Random& random, double width, double height) {
    cairo_t* cr = canvas.cr();
    // The number of courses must stay even: odd ones are shifted, so an odd total would put two
    // alike together where the tile repeats vertically.
    const int across = 36, courses = 96;
    const double bw = width / across, ch = height / courses, joint = 0.012;
    // Mortar first, over everything; the joints are what the bricks leave bare.
    SetColour(cr, {0.62, 0.6, 0.56});
    cairo_paint(cr);
    const Fbm batch(1210, 2, 3);
    for (int row = 0; row < courses; ++row) {
        const double offset = (row % 2) * bw * 0.5;
        for (int i = 0; i < across; ++i) {
            // In a shifted course the last brick runs from about 7.89 to 8.11 m, across the tile's
            // right edge, which is why the bricks go through Wrapped with their bounds.
            const double x = i * bw + offset, y = row * ch;
            const double b = batch.At(x / width, y / height);
            Rgb c = Mix(Rgb{0.58, 0.26, 0.17}, Rgb{0.45, 0.19, 0.13}, random.Unit());
            // The clamp comes before the 0.6, so a brick takes at most 60 % of the paler colour,
            // however the noise and the random part add up.
            c = Mix(c, Rgb{0.66, 0.38, 0.26},
                    std::clamp(b + random.Range(-0.2, 0.3), 0.0, 1.0) * 0.6);
            if (random.Chance(0.06)) c = Scale(c, 0.7);  // over-burnt
            canvas.Wrapped(x, y, x + bw, y + ch, [&] {
                cairo_rectangle(cr, x + joint / 2, y + joint / 2, bw - joint, ch - joint);
                SetLinear(cr, 0, y, 0, y + ch,
                          {{0, WithAlpha(Scale(c, 1.08), 1)}, {1, WithAlpha(Scale(c, 0.9), 1)}});
                cairo_fill(cr);
            });
        }
    }
}

// Grain and soot are laid on the bare wall before the windows, so they mark the bricks but not the
// lintels, frames or glass.
void DrawBrick(Canvas& canvas) {
    const FacadeLayout layout = BrickLayout();
    InMetres(canvas, layout);
    cairo_t* cr = canvas.cr();
    Random random(1203);
    DrawBrickWall(canvas, random, layout.width, layout.height);
    const Fbm grain(1204, 8, 4);
    canvas.Modulate([&](double u, double v) { return grain.At(u, v); }, 0.1);
    const Fbm soot(1205, 2, 4);
    canvas.PaintField([&](double u, double v) {
        // Noise below zero is clamped to no soot at all, which leaves clear patches; the rest is
        // at most 35 % opaque.
        return Rgba{0.15, 0.12, 0.1, std::clamp(soot.At(u, v), 0.0, 1.0) * 0.35};
    });
    for (const FacadeWindow& window : layout.windows) {
        const Rect& o = window.opening;
        // Lintel: a soldier course of upright bricks.
        for (double x = o.x - 0.12; x < o.x + o.w + 0.1; x += 0.075) {
            const Rgb c = Mix(Rgb{0.5, 0.22, 0.15}, Rgb{0.6, 0.3, 0.2}, random.Unit());
            // The lintel ends 0.02 m above the opening. The dark reveal reaches up 0.05 m and is
            // drawn afterwards, so it covers the lintel's lowest 0.03 m.
            cairo_rectangle(cr, x + 0.005, o.y - 0.24, 0.065, 0.22);
            SetColour(cr, c);
            cairo_fill(cr);
        }
        DrawWindowInWall(canvas, window, {0.93, 0.93, 0.9}, {0.3, 0.36, 0.42}, random);
        DrawSill(cr, o, {0.78, 0.76, 0.72}, 0.15);
    }
}

// The first field is opaque and makes the wall itself, so it must come before the rest. The
// windows follow the plaster bands because the streaks from the upper sills, 2.6 to 3.8 m down,
// run across the band at 3.5 m.
void DrawApartment(Canvas& canvas) {
    const FacadeLayout layout = ApartmentLayout();
    InMetres(canvas, layout);
    cairo_t* cr = canvas.cr();
    Random random(1303);
    const Fbm stucco(1304, 4, 6);
    const Fbm stains(1305, 2, 4);
    const Rgb wall{0.84, 0.79, 0.69};
    canvas.PaintField([&](double u, double v) {
        const double n = stucco.At(u, v), s = stains.At(u, v);
        Rgb c = Scale(wall, 1 + n * 0.05);
        // Stains tint by at most 30 %, and negative noise leaves the wall as it is.
        c = Mix(c, Rgb{0.6, 0.56, 0.5}, std::clamp(s * 0.8, 0.0, 0.3));
        return WithAlpha(c, 1);
    });
    canvas.PaintField([&](double u, double v) {
        // Hashing whole pixel positions gives each pixel its own fixed speck. A value of 0.2
        // darkens by 0.3 * 0.12 = 3.6 %, and 0.8 lightens by 0.3 * 0.1 = 3 %.
        const double n = HashUnit(1306, static_cast<int>(u * canvas.Width()),
                                  static_cast<int>(v * canvas.Height()));
        return n < 0.5 ? Rgba{0, 0, 0, (0.5 - n) * 0.12} : Rgba{1, 1, 1, (n - 0.5) * 0.1};
    });
    // A plaster band along each floor line, its shadow below it.
    for (double line : {3.5, 7.0}) {
        // The lower band ends on the tile's bottom edge, so its shadow falls past it and belongs
        // at the top of the repeat. The bounds leave 0.02 m to spare round the band and its
        // shadow.
        canvas.Wrapped(0, line - 0.3, layout.width, line + 0.2, [&] {
            cairo_rectangle(cr, 0, line - 0.28, layout.width, 0.28);
            SetLinear(cr, 0, line - 0.28, 0, line,
                      {{0, WithAlpha(Scale(wall, 1.08), 1)}, {1, WithAlpha(Scale(wall, 0.93), 1)}});
            cairo_fill(cr);
            SetLinear(cr, 0, line, 0, line + 0.18, {{0, {0, 0, 0, 0.3}}, {1, {0, 0, 0, 0}}});
            cairo_rectangle(cr, 0, line, layout.width, 0.18);
            cairo_fill(cr);
        });
    }
    for (const FacadeWindow& window : layout.windows) {
        DrawWindowInWall(canvas, window, {0.95, 0.95, 0.94}, {0.32, 0.37, 0.42}, random);
        DrawSill(cr, window.opening, {0.62, 0.63, 0.64}, 0.2);
    }
}

// The whole tile starts as spandrel, and the vision glass, the reflected clouds and the metal grid
// go over it in that order. The grid comes last to cover the edges where glass meets spandrel.
void DrawOffice(Canvas& canvas) {
    const FacadeLayout layout = OfficeLayout();
    InMetres(canvas, layout);
    cairo_t* cr = canvas.cr();
    Random random(1103);
    // Spandrels: dark opaque glass over the slabs.
    SetColour(cr, {0.16, 0.21, 0.27});
    cairo_paint(cr);
    const Fbm clouds(1104, 2, 4, 5);
    for (const FacadeWindow& window : layout.windows)
        DrawGlass(canvas, window, {0.22, 0.34, 0.45}, random);
    // The sky's clouds reflected across all the vision glass at once.
    cairo_save(cr);
    // One path for the whole row of windows gives one clip for a single cloud field, so a cloud
    // runs on from pane to pane. Taking the first pane is enough because OfficeLayout makes
    // windows of one pane.
    for (const FacadeWindow& window : layout.windows) RectPath(cr, window.panes[0]);
    cairo_clip(cr);
    canvas.PaintField([&](double u, double v) {
        // Noise of zero still gives 0.1, a faint haze of 3.5 %; the strongest cloud is 35 %.
        const double c = std::clamp(clouds.At(u * 1, v) * 1.6 + 0.1, 0.0, 1.0);
        return Rgba{0.85, 0.9, 0.95, c * 0.35};
    });
    // Lifts the clip again, or the metalwork would be drawn on the glass alone.
    cairo_restore(cr);
    // Mullions and transoms in anodised aluminium.
    const Rgb metal{0.5, 0.53, 0.56};
    // Seven bars for six modules: the first and last are centred on the tile's left and right
    // edges, so half of each lies outside and goes through Wrapped.
    for (int m = 0; m <= 6; ++m) {
        const double x = m * 8.0 / 6;
        canvas.Wrapped(x - 0.06, 0, x + 0.06, layout.height, [&] {
            cairo_rectangle(cr, x - 0.05, 0, 0.1, layout.height);
            SetLinear(cr, x - 0.05, 0, x + 0.05, 0,
                      {{0, WithAlpha(Scale(metal, 1.3), 1)},
                       {0.5, WithAlpha(metal, 1)},
                       {1, WithAlpha(Scale(metal, 0.6), 1)}});
            cairo_fill(cr);
        });
    }
    for (int floor = 0; floor < 2; ++floor) {
        // The top and bottom edges of the vision glass in OfficeLayout: it starts 0.35 m into the
        // floor and is 2.55 m high, hence 2.9. Change these together.
        for (double y : {floor * 3.5 + 0.35, floor * 3.5 + 2.9}) {
            cairo_rectangle(cr, 0, y - 0.04, layout.width, 0.08);
            SetLinear(
                cr, 0, y - 0.04, 0, y + 0.04,
                {{0, WithAlpha(Scale(metal, 1.3), 1)}, {1, WithAlpha(Scale(metal, 0.65), 1)}});
            cairo_fill(cr);
        }
        // A thin joint in the spandrel, between the transom at 2.9 m and the next floor's at 3.85
        // m.
        cairo_rectangle(cr, 0, floor * 3.5 + 3.25, layout.width, 0.02);
        cairo_set_source_rgba(cr, 0.05, 0.06, 0.08, 0.6);
        cairo_fill(cr);
    }
}

void DrawWarehouse(Canvas& canvas) {
    const FacadeLayout layout = WarehouseLayout();
    InMetres(canvas, layout);
    cairo_t* cr = canvas.cr();
    Random random(1403);
    const Rgb sheet{0.56, 0.6, 0.62};
    // Corrugation: a rib every 0.2 m, lit on its left flank.
    cairo_pattern_t* ribs = cairo_pattern_create_linear(0, 0, 0.2, 0);
    // The first and last stops are both 0.78, so one rib runs into the next without a jump, and 8
    // m holds exactly forty ribs, so the tile joins sideways too.
    const double stops[][2] = {{0, 0.78},    {0.15, 1.12}, {0.35, 1.0},
                               {0.55, 0.86}, {0.8, 0.7},   {1, 0.78}};
    for (const auto& s : stops) {
        const Rgb c = Scale(sheet, s[1]);
        cairo_pattern_add_color_stop_rgb(ribs, s[0], c.r, c.g, c.b);
    }
    // Without repeating, the end colour would fill everything right of the first 0.2 m.
    cairo_pattern_set_extend(ribs, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, ribs);
    cairo_paint(cr);
    // Gives up this function's reference; the context holds its own for as long as the pattern is
    // its source.
    cairo_pattern_destroy(ribs);
    // Each sheet of the cladding a touch different; weathering runs down.
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, i * 1.0, 0, 1.0, layout.height);
        // The sign picks white or black and the size is the opacity, so -0.04 darkens a sheet by 4
        // %.
        const double shade = random.Range(-0.06, 0.06);
        cairo_set_source_rgba(cr, shade > 0 ? 1 : 0, shade > 0 ? 1 : 0, shade > 0 ? 1 : 0,
                              std::abs(shade));
        cairo_fill(cr);
        cairo_rectangle(cr, i * 1.0, 0, 0.02, layout.height);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
    }
    const Fbm streaks(1404, 24, 1, 4);
    const Fbm rust(1405, 3, 5);
    canvas.PaintField([&](double u, double v) {
        const double s = std::clamp(streaks.At(u, v) + 0.2, 0.0, 1.0) * 0.22;
        const double r = std::clamp(rust.At(u, v) * 2 - 0.5, 0.0, 1.0) * 0.35;
        // The stronger of the two wins at each point, so they never mix. Rust needs noise above
        // 0.25 to show: rust noise of 0.5 gives 0.175, which beats streak noise of 0.3 at 0.11.
        return r > s ? Rgba{0.45, 0.25, 0.12, r} : Rgba{0.18, 0.17, 0.15, s};
    });
    // Fixings along the rails.
    for (double y : {0.25, 2.2, 3.6, 5.0, 6.6}) {
        // Starts at 0.1 m and steps by the rib width, so a fixing sits at the same place on each
        // rib.
        for (double x = 0.1; x < layout.width; x += 0.2) {
            cairo_arc(cr, x, y, 0.018, 0, 2 * M_PI);
        }
        cairo_set_source_rgba(cr, 0.25, 0.25, 0.26, 0.8);
        cairo_fill(cr);
    }
    for (const FacadeWindow& window : layout.windows) {
        RectPath(cr, window.opening);
        SetColour(cr, {0.3, 0.31, 0.32});
        cairo_fill(cr);
        DrawGlass(canvas, window, {0.38, 0.44, 0.47}, random);
        // Wired glass.
        for (const Rect& pane : window.panes) {
            for (double x = pane.x + 0.05; x < pane.x + pane.w; x += 0.1) {
                cairo_move_to(cr, x, pane.y);
                cairo_line_to(cr, x, pane.y + pane.h);
            }
            for (double y = pane.y + 0.05; y < pane.y + pane.h; y += 0.1) {
                cairo_move_to(cr, pane.x, y);
                cairo_line_to(cr, pane.x + pane.w, y);
            }
        }
        // The wires of the window are gathered into one path and stroked together; the width is in
        // metres, so 6 mm.
        cairo_set_line_width(cr, 0.006);
        cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.5);
        cairo_stroke(cr);
    }
    // One sill for the whole strip: the eight windows touch, so the rectangle repeats their 0.8 m
    // top and 0.9 m height from WarehouseLayout over the full width.
    DrawSill(cr, {0, 0.8, layout.width, 0.9}, {0.45, 0.47, 0.48}, 0.12);
}

// The fixed measures here follow ShopLayout and must change with it: the riser starts at 3.0 m,
// where the display window ends (1.45 + 1.55), and runs to the tile's bottom at 3.5 m. The awnings
// come last because they and their shade lie over the shop front.
void DrawShop(Canvas& canvas) {
    const FacadeLayout layout = ShopLayout();
    InMetres(canvas, layout);
    cairo_t* cr = canvas.cr();
    Random random(1503);
    // The wall: light stone-clad pilasters, a band of render above the fascia.
    SetColour(cr, {0.8, 0.77, 0.7});
    cairo_paint(cr);
    const Fbm stone(1504, 8, 4, 5);
    canvas.Modulate([&](double u, double v) { return stone.At(u, v); }, 0.08);
    static const Rgb kFascia[] = {{0.12, 0.3, 0.24}, {0.45, 0.1, 0.12}};
    static const Rgb kAwning[] = {{0.14, 0.4, 0.3}, {0.62, 0.12, 0.14}};
    for (int bay = 0; bay < 2; ++bay) {
        const double x = bay * 4;
        // Fascia with an unnamed sign panel.
        cairo_rectangle(cr, x + 0.25, 0.2, 3.7, 0.55);
        SetColour(cr, kFascia[bay]);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 0.25, 0.2, 3.7, 0.04);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 1.0, 0.32, 2.2, 0.31);
        cairo_set_source_rgba(cr, 0.95, 0.92, 0.85, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, x + 1.2, 0.475, 0.1, 0, 2 * M_PI);
        SetColour(cr, kAwning[bay]);
        cairo_fill(cr);
        // Stall riser under the display window.
        cairo_rectangle(cr, x + 0.3, 3.0, 2.4, 0.5);
        SetColour(cr, {0.22, 0.23, 0.24});
        cairo_fill(cr);
        cairo_rectangle(cr, x + 0.3, 3.0, 2.4, 0.03);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
        cairo_fill(cr);
    }
    for (std::size_t i = 0; i < layout.windows.size(); ++i) {
        const FacadeWindow& window = layout.windows[i];
        RectPath(cr, window.opening);
        SetColour(cr, {0.18, 0.19, 0.2});
        cairo_fill(cr);
        // Goods on shelves behind the display glass.
        if (i % 2 == 0) {
            for (const Rect& pane : window.panes) {
                for (double y = pane.y + 0.5; y < pane.y + pane.h; y += 0.45) {
                    for (double gx = pane.x + 0.05; gx < pane.x + pane.w - 0.1;
                         gx += random.Range(0.12, 0.25)) {
                        const double h = random.Range(0.15, 0.35);
                        cairo_rectangle(cr, gx, y - h, 0.1, h);
                        SetColour(cr, Mix(Rgb{0.6, 0.5, 0.35}, Rgb{0.2, 0.35, 0.55}, random.Unit()),
                                  0.9);
                        cairo_fill(cr);
                    }
                }
            }
        }
        DrawGlass(canvas, window, {0.28, 0.33, 0.38}, random);
        // ShopLayout adds a display window and then a door for each bay, so odd indices are doors.
        if (i % 2 == 1) {
            const Rect& o = window.opening;
            cairo_rectangle(cr, o.x + o.w - 0.2, o.y + o.h * 0.5, 0.04, 0.25);  // handle
            cairo_set_source_rgba(cr, 0.85, 0.85, 0.85, 1);
            cairo_fill(cr);
        }
    }
    // Awnings: striped canvas, darker under the fold, a scalloped valance, shade below.
    for (int bay = 0; bay < 2; ++bay) {
        // The awning ends at 1.4 m, just above the windows at 1.45 m, so its shade falls across
        // their upper part.
        const double x = bay * 4 + 0.2, w = 3.8, top = 0.8, bottom = 1.4;
        SetLinear(cr, 0, bottom, 0, bottom + 0.5, {{0, {0, 0, 0, 0.45}}, {1, {0, 0, 0, 0}}});
        cairo_rectangle(cr, x, bottom, w, 0.5);
        cairo_fill(cr);
        const Rgb base = kAwning[bay];
        // Sixteen stripes of 3.8 / 16 = 0.2375 m, the bay's colour on even ones and cream on odd
        // ones.
        for (int s = 0; s < 16; ++s) {
            const double sx = x + s * w / 16;
            cairo_move_to(cr, sx, top);
            cairo_line_to(cr, sx + w / 16, top);
            cairo_line_to(cr, sx + w / 16, bottom - 0.1);
            for (int k = 0; k < 1; ++k) {
                // The curve doesn't reach its control points: it dips three quarters of the way to
                // them, to 0.01 m above the awning's bottom line.
                cairo_curve_to(cr, sx + w / 16, bottom + 0.02, sx, bottom + 0.02, sx, bottom - 0.1);
            }
            cairo_close_path(cr);
            SetLinear(cr, 0, top, 0, bottom,
                      {{0, WithAlpha(Scale(s % 2 ? Rgb{0.92, 0.9, 0.84} : base, 0.7), 1)},
                       {0.8, WithAlpha(s % 2 ? Rgb{0.92, 0.9, 0.84} : base, 1)},
                       {1, WithAlpha(Scale(s % 2 ? Rgb{0.92, 0.9, 0.84} : base, 0.85), 1)}});
            cairo_fill(cr);
        }
    }
}

Design Day(const char* name, int height, void (*draw)(Canvas&)) {
    return {name, 512, height, false, Tiling::Both, draw};
}
// Keeps the layout function and calls it when the image is drawn. The layouts use fixed seeds, so
// this gives the same windows as the day painter gets.
Design Night(const char* name, int height, FacadeLayout (*layout)(), std::uint64_t seed) {
    return {name, 512,          height,
            true, Tiling::Both, [layout, seed](Canvas& c) { DrawNight(c, layout(), seed); }};
}

}  // namespace

// The two entries of a pair must use the same layout function and height, or the lit panes would
// miss the day's windows. The seed given here affects just the brightness and the shapes in the
// rooms; which windows are lit is settled in the layout.
void AddFacadeDesigns(std::vector<Design>& out) {
    out.push_back(Day("FacadeOffice", 512, DrawOffice));
    out.push_back(Night("FacadeOfficeNight", 512, OfficeLayout, 1190));
    out.push_back(Day("FacadeBrick", 512, DrawBrick));
    out.push_back(Night("FacadeBrickNight", 512, BrickLayout, 1290));
    out.push_back(Day("FacadeApartment", 512, DrawApartment));
    out.push_back(Night("FacadeApartmentNight", 512, ApartmentLayout, 1390));
    out.push_back(Day("FacadeWarehouse", 512, DrawWarehouse));
    out.push_back(Night("FacadeWarehouseNight", 512, WarehouseLayout, 1490));
    out.push_back(Day("FacadeShop", 256, DrawShop));
    out.push_back(Night("FacadeShopNight", 256, ShopLayout, 1590));
}

}  // namespace texturegen
