// The truck store's and workshop's floors and walls.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "Marks.h"
#include "Noise.h"

namespace texturegen {
namespace {

// Paints two floors and a panelled wall as square tiles laid out in metres, and appends them to
// the design list. Each drawing turns its grid into pixels from the canvas width, lays an opaque
// ground, then adds joints and details on top. Order decides what shows: wear and oil on the
// garage floor go over the painted lines, while the wall's grooves and screws come after the noise
// that tints the panels.
void DrawShowroomFloor(Canvas& canvas) {
    // 4 m: 4 x 4 polished 1 m tiles of light stone, faint veins, thin grout.
    cairo_t* cr = canvas.cr();
    Random random(5101);
    const double tile = canvas.Width() / 4.0;
    const Fbm veins(5102, 3, 5);
    canvas.PaintField([&](double u, double v) {
        // The value peaks where the noise crosses zero, and the power thins that ridge to a line:
        // noise of 0.05 leaves 0.54, noise of 0.2 only 0.07.
        const double vein = 1 - std::abs(veins.At(u, v));
        const double t = std::pow(vein, 12);
        return WithAlpha(Mix(Rgb{0.86, 0.85, 0.82}, Rgb{0.62, 0.61, 0.6}, t * 0.6), 1);
    });
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const double s = random.Range(-0.03, 0.03);
            cairo_rectangle(cr, i * tile, j * tile, tile, tile);
            // The comparisons turn into 1 or 0, so the sign picks white or black and the size is
            // the alpha: 0.02 lightens a tile by 2 %.
            cairo_set_source_rgba(cr, s > 0, s > 0, s > 0, std::abs(s));
            cairo_fill(cr);
        }
    }
    // Polish: a soft bright sweep, as the hall's lights shine back.
    SetLinear(
        cr, 0, 0, canvas.Width(), canvas.Height(),
        {{0, {1, 1, 1, 0}}, {0.45, {1, 1, 1, 0.12}}, {0.55, {1, 1, 1, 0.12}}, {1, {1, 1, 1, 0}}});
    cairo_paint(cr);
    // Grout comes after the polish, so the bright sweep does not lighten it.
    for (int i = 0; i < 4; ++i) {
        const double p = i * tile;
        canvas.Wrapped(p - 2, 0, p + 2, canvas.Height(), [&] {
            cairo_rectangle(cr, p - 1, 0, 2, canvas.Height());
            cairo_rectangle(cr, 0, p - 1, canvas.Width(), 2);
            cairo_set_source_rgba(cr, 0.45, 0.44, 0.42, 0.9);
            cairo_fill(cr);
        });
    }
}

void DrawGarageFloor(Canvas& canvas) {
    // 8 m of grey epoxy over concrete, saw cuts every 4 m, yellow safety lines.
    cairo_t* cr = canvas.cr();
    Random random(5201);
    const Fbm cloud(5202, 2, 5);
    canvas.PaintField([&](double u, double v) {
        return WithAlpha(Scale(Rgb{0.48, 0.5, 0.5}, 1 + 0.07 * cloud.At(u, v)), 1);
    });
    Speckle(canvas, random, 12000, 0.5, 1.2, [](Random& r) {
        const double g = r.Range(0.3, 0.75);
        return Rgba{g, g, g, 0.4};
    });
    const double m = canvas.Width() / 8.0;
    // All four cuts gather in one path for a single fill, so the 0.7 alpha is not applied twice
    // where they cross. They start at 0 rather than straddling it, and so stay inside the tile.
    for (double p : {0.0, 4 * m}) {
        cairo_rectangle(cr, p, 0, 1.5, canvas.Height());
        cairo_rectangle(cr, 0, p, canvas.Width(), 1.5);
    }
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.7);
    cairo_fill(cr);
    // Safety lines 12 cm wide, a metre in from the saw cuts.
    cairo_rectangle(cr, 0, 1 * m, canvas.Width(), 0.12 * m);
    cairo_rectangle(cr, 1 * m, 0, 0.12 * m, canvas.Height());
    SetColour(cr, {0.92, 0.75, 0.1});
    cairo_fill(cr);
    const Fbm wear(5203, 8, 3);
    canvas.PaintField([&](double u, double v) {
        // Painted after the safety lines so that they scuff too. Noise up to 0.2 leaves the floor
        // alone; 0.6 gives alpha 0.2.
        return Rgba{0.4, 0.4, 0.4, std::clamp(wear.At(u, v) - 0.2, 0.0, 1.0) * 0.5};
    });
    for (int i = 0; i < 6; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(12, 40), {0.15, 0.14, 0.12, 0.25}, true);  // oil
    }
}

void DrawWallPanels(Canvas& canvas) {
    // 4 m: panels 1 m wide and 2 m high, light grey, grooved joints, screws at the corners.
    cairo_t* cr = canvas.cr();
    Random random(5301);
    const double m = canvas.Width() / 4.0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 4; ++i) {
            const double s = random.Range(0.84, 0.9);
            cairo_rectangle(cr, i * m, j * 2 * m, m, 2 * m);
            // Gradient points are canvas positions, not relative to the panel, so they have to
            // move with the row: 0 to 256 px, then 256 to 512. Every panel darkens by 6 %
            // downwards.
            SetLinear(cr, 0, j * 2 * m, 0, (j + 1) * 2 * m,
                      {{0, {s, s, s * 1.01, 1}}, {1, {s * 0.94, s * 0.94, s * 0.95, 1}}});
            cairo_fill(cr);
        }
    }
    const Fbm tone(5302, 4, 4);
    // Tints the panels before grooves and screws exist, so those keep their exact greys.
    canvas.Modulate([&](double u, double v) { return tone.At(u, v); }, 0.03);
    for (int i = 0; i < 4; ++i) {
        const double x = i * m;
        canvas.Wrapped(x - 3, 0, x + 3, canvas.Height(), [&] {
            cairo_rectangle(cr, x - 1.5, 0, 3, canvas.Height());
            cairo_set_source_rgba(cr, 0.35, 0.35, 0.36, 1);
            cairo_fill(cr);
            // A light line right of the groove suggests a lit edge. The groove at x = 0 straddles
            // the tile edge and relies on the wrapping.
            cairo_rectangle(cr, x + 1.5, 0, 1, canvas.Height());
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            cairo_fill(cr);
        });
    }
    for (int j = 0; j < 2; ++j) {
        const double y = j * 2 * m;
        canvas.Wrapped(0, y - 3, canvas.Width(), y + 3, [&] {
            // Drawn after the upright joints and opaque, so it cuts cleanly through their light
            // lines.
            cairo_rectangle(cr, 0, y - 1.5, canvas.Width(), 3);
            cairo_set_source_rgba(cr, 0.35, 0.35, 0.36, 1);
            cairo_fill(cr);
        });
    }
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Screws sit 8 px in from each panel edge with a radius of 2, clear of the grooves and
            // the tile border, so they need no wrapping.
            for (double dx : {8.0, m - 8}) {
                for (double dy : {8.0, 2 * m - 8}) {
                    cairo_arc(cr, i * m + dx, j * 2 * m + dy, 2, 0, 2 * M_PI);
                    SetRadial(cr, i * m + dx - 0.6, j * 2 * m + dy - 0.6, 0, 2.2,
                              {{0, {0.9, 0.9, 0.9, 1}}, {1, {0.45, 0.45, 0.47, 1}}});
                    cairo_fill(cr);
                }
            }
        }
    }
}

}  // namespace

// Adds to whatever the list already holds; the drawings take nothing but a canvas and are passed
// directly.
void AddInteriorDesigns(std::vector<Design>& out) {
    out.push_back({"ShowroomFloor", 512, 512, false, Tiling::Both, DrawShowroomFloor});
    out.push_back({"GarageFloor", 512, 512, false, Tiling::Both, DrawGarageFloor});
    out.push_back({"WallPanels", 512, 512, false, Tiling::Both, DrawWallPanels});
}

}  // namespace texturegen
