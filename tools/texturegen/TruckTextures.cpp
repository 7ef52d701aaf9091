// The truck's parts: tyre, rim, cab plastics and fabric, grille, chrome and the mirror's look.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "Marks.h"
#include "Noise.h"

namespace texturegen {
namespace {

// Draws the truck's surfaces, mostly as cairo shapes laid from the back forwards, with noise
// fields for grain and dust. The cairo context is the shared state: source, line width, operator
// and fill rule last until changed, and a path grows until a fill or stroke uses it up. ChromeAt
// gives both the chrome tile and the grille their reflections. Many measures are plain pixels, so
// the drawings depend on the sizes listed in AddTruckDesigns.
const Rgb kRubber{0.075, 0.075, 0.08};

void DrawTyre(Canvas& canvas) {
    // u runs round the tyre (16 tread pitches); v: sidewall 0-0.25, tread 0.25-0.75, sidewall.
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    // At 512 x 256 the tread lies between y = 64 and y = 192, with a pitch of 32 px.
    const double top = h * 0.25, bottom = h * 0.75, pitch = w / 16;
    SetColour(cr, kRubber);
    cairo_paint(cr);
    // Sidewalls: fine concentric ribs and a few raised marks.
    for (double y = 4; y < top - 4; y += 5) {
        // Ribs come in pairs, one for each sidewall, and gather in a single path that is filled
        // once after the loop.
        for (double yy : {y, h - y}) {
            cairo_rectangle(cr, 0, yy, w, 1.4);
        }
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        for (double y : {top * 0.45, h - top * 0.55}) {
            cairo_rectangle(cr, i * w / 8 + 10, y, 34, 5);
        }
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    // Shoulders, rounded into the tread.
    SetLinear(cr, 0, top - 14, 0, top, {{0, WithAlpha(kRubber, 1)}, {1, {0.14, 0.14, 0.15, 1}}});
    // The gradient meets the plain sidewall in kRubber and lightens towards the tread, so the
    // shoulder looks rounded.
    cairo_rectangle(cr, 0, top - 14, w, 14);
    cairo_fill(cr);
    SetLinear(cr, 0, bottom, 0, bottom + 14,
              {{0, {0.14, 0.14, 0.15, 1}}, {1, WithAlpha(kRubber, 1)}});
    cairo_rectangle(cr, 0, bottom, w, 14);
    cairo_fill(cr);
    // Tread blocks between zigzag grooves.
    SetColour(cr, {0.13, 0.13, 0.14});
    cairo_rectangle(cr, 0, top, w, bottom - top);
    cairo_fill(cr);
    const double lanes[] = {top + 0.2 * (bottom - top), top + 0.5 * (bottom - top),
                            top + 0.8 * (bottom - top)};
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (double lane : lanes) {
        // Starts and ends off the canvas so the line's ends stay hidden. A zigzag takes two
        // pitches, so 16 pitches hold 8 whole ones and the groove meets itself round the tyre; an
        // odd number would break it.
        cairo_move_to(cr, -pitch, lane);
        for (int i = 0; i <= 17; ++i)
            cairo_line_to(cr, i * pitch - pitch / 2, lane + (i % 2 ? 6 : -6));
        cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
        cairo_stroke(cr);
    }
    // Lateral grooves and sipes, offset shoulder to shoulder.
    for (int i = 0; i < 16; ++i) {
        const double x = i * pitch;
        for (int band = 0; band < 4; ++band) {
            // The three lanes cut the tread into four bands, and the outer two run 8 px into the
            // shoulders.
            const double y0 = band == 0 ? top - 8 : lanes[band - 1];
            const double y1 = band == 3 ? bottom + 8 : lanes[band];
            // Every other band moves half a pitch, so grooves don't line up across a lane.
            const double shift = (band % 2) * pitch / 2;
            cairo_move_to(cr, x + shift, y0);
            cairo_line_to(cr, x + shift + 8, y1);
            cairo_set_line_width(cr, band == 0 || band == 3 ? 6 : 3);
            cairo_set_source_rgb(cr, 0.035, 0.035, 0.04);
            cairo_stroke(cr);
            // The thin sipe runs midway between two grooves and stops 4 px short at each end of
            // the band.
            cairo_move_to(cr, x + shift + pitch / 2, y0 + 4);
            cairo_line_to(cr, x + shift + pitch / 2 + 5, y1 - 4);
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
            cairo_stroke(cr);
        }
    }
    // Worn, dusty rubber.
    const Fbm dust(4102, 8, 2, 4);
    canvas.PaintField([&](double u, double v) {
        // Noise below -0.2 leaves no dust, and the thickest dust is 0.12 opaque.
        return Rgba{0.35, 0.32, 0.28, std::clamp(dust.At(u, v) + 0.2, 0.0, 1.0) * 0.12};
    });
}

// Works inwards with ever smaller discs, each leaving a ring of the one before: tyre edge beyond
// 0.93 r, lip down to 0.86 r, then the dish, hub and cap.
void DrawRim(Canvas& canvas) {
    // A steel truck wheel face: rim lip, ten hand holes, hub with ten nuts; clear outside.
    cairo_t* cr = canvas.cr();
    const double c = canvas.Width() / 2.0, r = c - 2;
    // CLEAR wipes the canvas to transparent whatever the source colour. OVER has to come back
    // before the first disc, or the fills would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Tyre edge seen round the rim.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    SetColour(cr, kRubber);
    cairo_fill(cr);
    // The rim lip: bright, lit from above.
    cairo_arc(cr, c, c, r * 0.93, 0, 2 * M_PI);
    SetLinear(
        cr, 0, c - r, 0, c + r,
        {{0, {0.95, 0.96, 0.97, 1}}, {0.5, {0.55, 0.57, 0.6, 1}}, {1, {0.85, 0.86, 0.88, 1}}});
    cairo_fill(cr);
    cairo_arc(cr, c, c, r * 0.86, 0, 2 * M_PI);
    SetRadial(cr, c, c, r * 0.3, r * 0.86,
              {{0, {0.78, 0.79, 0.8, 1}}, {0.85, {0.62, 0.63, 0.66, 1}}, {1, {0.3, 0.3, 0.32, 1}}});
    cairo_fill(cr);
    // Hand holes, deep and dark.
    for (int i = 0; i < 10; ++i) {
        // The extra tenth of a half turn, 18 degrees, sets the holes midway between the nuts,
        // which use the same spacing without it.
        const double a = 2 * M_PI * i / 10 + M_PI / 10;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(a) * r * 0.62, c + std::sin(a) * r * 0.62);
        cairo_rotate(cr, a);
        // Turns a unit circle into an ellipse, 0.1 r along the spoke direction and 0.16 r across
        // it.
        cairo_scale(cr, r * 0.1, r * 0.16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The finished path keeps its shape after the restore, but the line width no longer gets
        // the stretch, so the outline is an even 3 px.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.06, 0.06, 0.07);
        // Keeps the path for the light outline that follows.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_stroke(cr);
    }
    // Hub, nuts, centre cap.
    cairo_arc(cr, c, c, r * 0.4, 0, 2 * M_PI);
    // The gradient's centre sits up and left of the hub's, which makes it look domed and lit from
    // that side; the nuts and cap do the same.
    SetRadial(cr, c - r * 0.1, c - r * 0.1, 0, r * 0.45,
              {{0, {0.85, 0.86, 0.88, 1}}, {1, {0.45, 0.46, 0.5, 1}}});
    cairo_fill(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * M_PI * i / 10;
        const double x = c + std::cos(a) * r * 0.3, y = c + std::sin(a) * r * 0.3;
        cairo_new_sub_path(cr);
        for (int k = 0; k < 6; ++k) {
            const double b = M_PI / 3 * k;
            cairo_line_to(cr, x + std::cos(b) * r * 0.045, y + std::sin(b) * r * 0.045);
        }
        cairo_close_path(cr);
        SetRadial(cr, x - 3, y - 3, 0, r * 0.05,
                  {{0, {0.95, 0.95, 0.95, 1}}, {1, {0.4, 0.4, 0.42, 1}}});
        cairo_fill(cr);
    }
    cairo_arc(cr, c, c, r * 0.17, 0, 2 * M_PI);
    SetRadial(cr, c - r * 0.05, c - r * 0.06, 0, r * 0.18,
              {{0, {1, 1, 1, 1}}, {0.5, {0.7, 0.72, 0.76, 1}}, {1, {0.3, 0.31, 0.34, 1}}});
    cairo_fill(cr);
}

void DrawDashboard(Canvas& canvas) {
    // 2 m of dark grained plastic: a leather-like cell grain.
    const TileCells grain(4301, 96);
    const Fbm tone(4302, 2, 3);
    canvas.PaintField([&](double u, double v) {
        const CellDistances d = grain.At(u, v);
        // The two distances are equal on a border between cells and part further in. Times 4, the
        // value is full from a difference of 0.25, leaving narrow dark creases round flat cells.
        const double pit = std::clamp((d.second - d.nearest) * 4, 0.0, 1.0);
        const double g = 0.11 + 0.035 * pit + 0.01 * tone.At(u, v);
        return Rgba{g, g, g * 1.04, 1};
    });
}

void DrawSeatFabric(Canvas& canvas) {
    // 1 m of woven seat cloth: a twill in two yarns with a darker stripe every 12.5 cm.
    cairo_t* cr = canvas.cr();
    const Rgb warp{0.2, 0.22, 0.27}, weft{0.13, 0.14, 0.17};
    SetColour(cr, weft);
    cairo_paint(cr);
    const int cell = 4;
    for (int y = 0; y < canvas.Height(); y += cell) {
        for (int x = 0; x < canvas.Width(); x += cell) {
            // Two cells in four are warp, and the pattern moves one cell with each row, which
            // makes the diagonal. The missing pixel of height lets the weft show between rows. At
            // 512 px there are 128 cells each way, a multiple of 4, so the weave joins at the
            // edges.
            if (((x / cell) + (y / cell)) % 4 < 2) cairo_rectangle(cr, x, y, cell, cell - 1);
        }
    }
    SetColour(cr, warp);
    cairo_fill(cr);
    for (int s = 0; s < 8; ++s) {
        // Eight stripes 64 px apart span exactly 512 px, so the spacing also holds across the
        // edge.
        cairo_rectangle(cr, s * 64 + 4, 0, 6, canvas.Height());
    }
    cairo_set_source_rgba(cr, 0.35, 0.3, 0.22, 0.35);
    cairo_fill(cr);
    const Fbm heather(4402, 32, 3);
    canvas.Modulate([&](double u, double v) { return heather.At(u, v); }, 0.18);
}

// Chrome: the sky above, the bright horizon, the dark ground below, back to sky at the bottom
// edge so it tiles both ways; brushed along u.
Rgb ChromeAt(double v) {
    // Positions must rise, as the search stops at the first one not below v. The first and last
    // colours match so the tile closes along v.
    static const std::pair<double, Rgb> kStops[] = {
        {0.0, {0.62, 0.72, 0.85}}, {0.38, {0.85, 0.9, 0.96}}, {0.46, {1.0, 1.0, 1.0}},
        {0.5, {0.3, 0.29, 0.28}},  {0.75, {0.42, 0.4, 0.37}}, {1.0, {0.62, 0.72, 0.85}}};
    for (std::size_t i = 1; i < std::size(kStops); ++i) {
        if (v <= kStops[i].first) {
            // For v = 0.42 the stops are 0.38 and 0.46, so t = 0.5 and the colour is halfway to
            // white.
            const double t = (v - kStops[i - 1].first) / (kStops[i].first - kStops[i - 1].first);
            return Mix(kStops[i - 1].second, kStops[i].second, t);
        }
    }
    return kStops[0].second;
}

void DrawChrome(Canvas& canvas) {
    // One period along u against 64 along v draws the noise out into fine brush lines.
    const Fbm brush(4501, 1, 64, 4);
    canvas.PaintField([&](double u, double v) {
        return WithAlpha(Scale(ChromeAt(v), 1 + 0.05 * brush.At(u, v)), 1);
    });
}

void DrawMirrorStatic(Canvas& canvas) {
    // A mirror's glass showing a soft, blurred street behind: sky, roofs, the road.
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetLinear(cr, 0, 0, 0, h,
              {{0, {0.5, 0.62, 0.78, 1}},
               {0.45, {0.82, 0.86, 0.9, 1}},
               {0.55, {0.4, 0.4, 0.41, 1}},
               {1, {0.24, 0.24, 0.25, 1}}});
    cairo_paint(cr);
    Random random(4601);
    // Begins left of the canvas so the first roofline is cut by the edge. Steps and widths are
    // drawn separately, so blocks may overlap or leave gaps.
    for (double x = -20; x < w; x += random.Range(40, 90)) {
        const double top = h * random.Range(0.2, 0.42);
        // The height is worked out from the top, so every block stands on the same line at 0.55 h.
        cairo_rectangle(cr, x, top, random.Range(40, 110), h * 0.55 - top);
        SetColour(cr, Mix(Rgb{0.55, 0.5, 0.45}, Rgb{0.35, 0.38, 0.42}, random.Unit()), 0.45);
        cairo_fill(cr);
    }
    // The road's centre line running away to the horizon.
    cairo_move_to(cr, w * 0.48, h * 0.56);
    cairo_line_to(cr, w * 0.52, h * 0.56);
    cairo_line_to(cr, w * 0.7, h);
    cairo_line_to(cr, w * 0.55, h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.9, 0.88, 0.7, 0.35);
    cairo_fill(cr);
    // A sheen across the glass.
    cairo_move_to(cr, w * 0.1, 0);
    cairo_line_to(cr, w * 0.35, 0);
    cairo_line_to(cr, w * 0.05, h);
    cairo_line_to(cr, -w * 0.2, h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
}

void DrawGrille(Canvas& canvas) {
    // 512 x 256: a chrome surround, five chrome bars, black honeycomb behind.
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetColour(cr, {0.04, 0.04, 0.045});
    cairo_paint(cr);
    // Both loops run past the edges so that cut cells fill the border; odd rows shift by half a
    // cell.
    for (int row = 0; row * 9 < h + 10; ++row) {
        for (int col = 0; col * 14 < w + 14; ++col) {
            const double x = col * 14 + (row % 2) * 7, y = row * 9;
            // Starts each hexagon afresh, so no line joins it to the last one; all the outlines
            // are then stroked together.
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double a = M_PI / 3 * k + M_PI / 6;
                cairo_line_to(cr, x + std::cos(a) * 6, y + std::sin(a) * 6);
            }
            cairo_close_path(cr);
        }
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.17, 0.17, 0.18);
    cairo_stroke(cr);
    // Sets only the source and leaves the path alone, so callers may build the shape before or
    // after it and must fill it themselves.
    const auto chromeBand = [&](double y0, double y1) {
        SetLinear(cr, 0, y0, 0, y1,
                  {{0, WithAlpha(ChromeAt(0.1), 1)},
                   {0.45, WithAlpha(ChromeAt(0.45), 1)},
                   {0.55, WithAlpha(ChromeAt(0.52), 1)},
                   {1, WithAlpha(ChromeAt(0.8), 1)}});
    };
    for (int i = 0; i < 5; ++i) {
        // Bars start at y = 34, 76, 118, 160 and 202. The last one's shadow ends at 220, clear of
        // the surround, which begins at 238.
        const double y = 34 + i * 42;
        cairo_rectangle(cr, 20, y, w - 40, 14);
        chromeBand(y, y + 14);
        cairo_fill(cr);
        cairo_rectangle(cr, 20, y + 14, w - 40, 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
        cairo_fill(cr);
    }
    // The surround.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_new_sub_path(cr);
    const double in = 18, rad = 16;
    // Cairo joins each arc to the one before with a straight line, so the four corners alone make
    // the whole inner outline.
    cairo_arc(cr, in + rad, in + rad, rad, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - in - rad, in + rad, rad, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, w - in - rad, h - in - rad, rad, 0, 0.5 * M_PI);
    cairo_arc(cr, in + rad, h - in - rad, rad, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
    chromeBand(0, h);
    cairo_fill(cr);
    // Puts cairo's default rule back for anything drawn later on this context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

void AddTruckDesigns(std::vector<Design>& out) {
    out.push_back({"Tyre", 512, 256, false, Tiling::AlongU, DrawTyre});
    // The only design here with transparent parts, and the only one whose fourth value is true.
    out.push_back({"Rim", 512, 512, true, Tiling::None, DrawRim});
    out.push_back({"Dashboard", 512, 512, false, Tiling::Both, DrawDashboard});
    out.push_back({"SeatFabric", 512, 512, false, Tiling::Both, DrawSeatFabric});
    out.push_back({"Grille", 512, 256, false, Tiling::None, DrawGrille});
    out.push_back({"Chrome", 512, 512, false, Tiling::Both, DrawChrome});
    out.push_back({"MirrorStatic", 512, 512, false, Tiling::None, DrawMirrorStatic});
}

}  // namespace texturegen
