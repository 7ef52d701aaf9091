// Roof coverings: gravel on flat roofs, clay tiles and standing-seam metal on pitched ones.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "Marks.h"
#include "Noise.h"

namespace texturegen {
namespace {

// Paints three roof coverings and lists them as designs. Each lays down a base, adds its gravel,
// tiles or seams, and finishes with weathering such as puddles, lichen or dirt, so the order of
// the calls decides what covers what. Noise fields repeat over the tile by themselves, while
// shapes that cross an edge go through the wrapping helpers.
void DrawRoofGravel(Canvas& canvas) {
    // 8 m of round gravel over a membrane, darker where water stands.
    Random random(2101);
    const Fbm puddles(2102, 2, 5);
    const Fbm tone(2103, 6, 3);
    canvas.PaintField([&](double u, double v) {
        const double t = tone.At(u, v);
        return WithAlpha(Scale(Rgb{0.52, 0.5, 0.47}, 1 + 0.12 * t), 1);
    });
    Speckle(
        canvas, random, 60000, 0.7, 1.8,
        [](Random& r) {
            // One grey for the speck, with red raised and blue lowered by the same amount; the
            // channels stay within 0.29..0.78.
            const double g = r.Range(0.35, 0.72), warm = r.Range(-0.03, 0.06);
            return Rgba{g + warm, g, g - warm, 1};
        },
        0.1);
    canvas.PaintField([&](double u, double v) {
        // Noise below 0.175 leaves the gravel dry and 0.675 or more gives a full puddle, still
        // only 0.45 opaque so the stones show through.
        const double p = std::clamp(puddles.At(u, v) * 2 - 0.35, 0.0, 1.0);
        return Rgba{0.18, 0.19, 0.17, p * 0.45};
    });
    for (int i = 0; i < 18; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(6, 18), {0.32, 0.36, 0.2, 0.22}, true);  // moss
    }
}

void DrawRoofTiles(Canvas& canvas) {
    // 4 m: 16 pantiles across, 12 courses; each course laps over the one below it.
    cairo_t* cr = canvas.cr();
    Random random(2201);
    const int across = 16, courses = 12;
    const double tw = static_cast<double>(canvas.Width()) / across;
    const double ch = static_cast<double>(canvas.Height()) / courses;
    SetColour(cr, {0.25, 0.12, 0.08});
    cairo_paint(cr);
    const Fbm weather(2202, 2, 4);
    // Works from the bottom course up, so each course's nose and shadow fall on the one below,
    // already drawn. Row 0 lies wholly above the canvas but for its nose and shadow, which reach
    // into the top course.
    for (int row = courses; row >= 0; --row) {
        // Odd courses shift by half a tile, 16 px at a width of 512. The even number of courses
        // keeps the stagger going where the texture repeats.
        const double offset = (row % 2) * tw * 0.5;
        for (int i = 0; i < across; ++i) {
            const double x = i * tw + offset, y = row * ch - ch;
            // Sampled at the course's lower edge, so v runs from 0 to 1 and rows 0 and 12 get the
            // same weathering.
            const double w = weather.At(x / canvas.Width(), (y + ch) / canvas.Height());
            Rgb c = Mix(Rgb{0.72, 0.33, 0.18}, Rgb{0.58, 0.25, 0.14}, random.Unit());
            c = Mix(c, Rgb{0.4, 0.3, 0.22}, std::clamp(w * 1.2, 0.0, 0.5));
            if (random.Chance(0.05)) c = Scale(c, 0.8);
            // The box reaches 1.35 courses down to take in the shadow, which ends at 1.3.
            canvas.Wrapped(x, y, x + tw, y + ch * 1.35, [&] {
                // Shadow cast on the course below.
                cairo_rectangle(cr, x, y + ch, tw, ch * 0.3);
                cairo_set_source_rgba(cr, 0.08, 0.03, 0.02, 0.45);
                cairo_fill(cr);
                // The tile: a round-nosed wave, lit across its curve.
                cairo_move_to(cr, x + 0.5, y);
                cairo_line_to(cr, x + tw - 0.5, y);
                cairo_line_to(cr, x + tw - 0.5, y + ch - 4);
                // The ends sit 4 px above the course line and the control points 4 px below it, so
                // the nose dips 2 px past the line.
                cairo_curve_to(cr, x + tw - 0.5, y + ch + 4, x + 0.5, y + ch + 4, x + 0.5,
                               y + ch - 4);
                cairo_close_path(cr);
                SetLinear(cr, x, 0, x + tw, 0,
                          {{0, WithAlpha(Scale(c, 0.75), 1)},
                           {0.35, WithAlpha(Scale(c, 1.18), 1)},
                           {0.7, WithAlpha(c, 1)},
                           {1, WithAlpha(Scale(c, 0.65), 1)}});
                cairo_fill(cr);
            });
        }
    }
    const Fbm grain(2203, 16, 3);
    canvas.Modulate([&](double u, double v) { return grain.At(u, v); }, 0.12);
    for (int i = 0; i < 25; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(3, 9), {0.35, 0.38, 0.2, 0.35}, true);  // lichen
    }
}

void DrawRoofMetal(Canvas& canvas) {
    // 4 m of standing-seam sheet: a seam every 0.5 m, running along v.
    cairo_t* cr = canvas.cr();
    Random random(2301);
    const Rgb sheet{0.34, 0.37, 0.38};
    const double pitch = canvas.Width() / 8.0;
    // Sixteen periods across but one along v stretch the noise into streaks that follow the seams.
    const Fbm streak(2302, 16, 1, 4);
    canvas.PaintField(
        [&](double u, double v) { return WithAlpha(Scale(sheet, 1 + 0.06 * streak.At(u, v)), 1); });
    for (int i = 0; i < 8; ++i) {
        const double x = i * pitch;
        cairo_rectangle(cr, x, 0, pitch, canvas.Height());
        const double s = random.Range(-0.04, 0.04);
        // The comparisons turn into 1 or 0, so a positive s lays thin white over the panel and a
        // negative one thin black, at most 0.04 opaque.
        cairo_set_source_rgba(cr, s > 0, s > 0, s > 0, std::abs(s));
        cairo_fill(cr);
        // The seam is centred on the panel's left edge, so the first one straddles the texture's
        // edge and needs wrapping.
        canvas.Wrapped(x - 6, 0, x + 6, canvas.Height(), [&] {
            cairo_rectangle(cr, x - 4, 0, 8, canvas.Height());
            SetLinear(cr, x - 4, 0, x + 4, 0,
                      {{0, {0, 0, 0, 0.35}},
                       {0.3, WithAlpha(Scale(sheet, 1.5), 1)},
                       {0.6, WithAlpha(Scale(sheet, 1.1), 1)},
                       {1, {0, 0, 0, 0.4}}});
            cairo_fill(cr);
        });
    }
    const Fbm dirt(2303, 2, 4);
    canvas.PaintField([&](double u, double v) {
        // Only positive noise leaves dirt, at most 0.3 opaque.
        return Rgba{0.2, 0.19, 0.16, std::clamp(dirt.At(u, v) * 1.5, 0.0, 1.0) * 0.3};
    });
}

}  // namespace

void AddRoofDesigns(std::vector<Design>& out) {
    out.push_back({"RoofGravel", 512, 512, false, Tiling::Both, DrawRoofGravel});
    out.push_back({"RoofTiles", 512, 512, false, Tiling::Both, DrawRoofTiles});
    out.push_back({"RoofMetal", 512, 512, false, Tiling::Both, DrawRoofMetal});
}

}  // namespace texturegen
