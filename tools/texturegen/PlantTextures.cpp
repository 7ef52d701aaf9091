// Bark and foliage.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "Marks.h"
#include "Noise.h"

namespace texturegen {
namespace {

// Paints bark and foliage as tiles and lists them as designs. Bark starts from one height field
// that feeds both its colour and its relief, then gets soft blotches. Foliage stacks three layers
// of leaf clusters over a dark ground, with a FoliageLook supplying colours, sizes and seed. In
// both, later painting covers earlier, so the order of steps is the depth order.
void DrawTreeBark(Canvas& canvas) {
    // 2 m of furrowed bark, the ridges running along v.
    Random random(3101);
    const Fbm ridges(3102, 10, 1, 5);
    const Fbm warp(3103, 4, 2, 3);
    const std::vector<double> height = canvas.Sample([&](double u, double v) {
        // The warp bends the ridges sideways. Noise near zero makes a crest and strong noise of
        // either sign a furrow; squaring narrows the crests, so noise 0.5 gives 0.25 * 30 = 7.5.
        const double r = 1 - std::abs(ridges.At(u + 0.05 * warp.At(u, v), v));
        return r * r * 30;
    });
    const int w = canvas.Width();
    canvas.PaintField([&](double u, double v) {
        // Reads the samples row by row, which holds only while u and v stay below 1.
        const double h = height[static_cast<std::size_t>(static_cast<int>(v * canvas.Height()) * w +
                                                         static_cast<int>(u * w))] /
                         30;
        const Rgb c = Mix(Rgb{0.14, 0.1, 0.07}, Rgb{0.45, 0.38, 0.3}, std::clamp(h, 0.0, 1.0));
        return WithAlpha(c, 1);
    });
    canvas.PaintRelief(height, 0.25);
    for (int i = 0; i < 30; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(4, 14), {0.45, 0.5, 0.35, 0.3}, true);
    }
}

struct FoliageLook {
    Rgb dark, mid, light;
    double leafLength;  // px
    // Leaves per layer, in whole clusters of 12: 5200 gives 433 clusters, so 5196 leaves in each
    // of the three layers.
    int leaves;
    std::uint64_t seed;
};

// The stalk end is at the origin and the tip at (0, -length), so the caller places a leaf by
// moving and turning the context. The curves stay inside their control points, leaving a leaf a
// little over half as wide as long.
void LeafPath(cairo_t* cr, double length) {
    const double w = length * 0.42;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, w, -length * 0.2, w * 0.8, -length * 0.8, 0, -length);
    cairo_curve_to(cr, -w * 0.8, -length * 0.8, -w, -length * 0.2, 0, 0);
    cairo_close_path(cr);
}

void DrawFoliage(Canvas& canvas, const FoliageLook& look) {
    // Clusters of leaves in three depths: dark shade inside the crown, lit leaves on top.
    cairo_t* cr = canvas.cr();
    Random random(look.seed);
    SetColour(cr, Scale(look.dark, 0.6));
    cairo_paint(cr);
    const Fbm light(look.seed + 1, 3, 4);
    for (int layer = 0; layer < 3; ++layer) {
        const int clusters = look.leaves / 12;
        for (int k = 0; k < clusters; ++k) {
            const double cx = random.Unit() * canvas.Width(), cy = random.Unit() * canvas.Height();
            // Taken once at the cluster's centre, so its 12 leaves share one brightness, a factor
            // of 0.75 to 1.15.
            const double lit =
                std::clamp(0.5 + light.At(cx / canvas.Width(), cy / canvas.Height()), 0.0, 1.0);
            for (int i = 0; i < 12; ++i) {
                const double angle = random.Range(0, 2 * M_PI);
                const double r = random.Range(0, look.leafLength * 1.3);
                const double x = cx + std::cos(angle) * r, y = cy + std::sin(angle) * r;
                const double len = look.leafLength * random.Range(0.7, 1.2);
                // An unturned leaf points along -y; the quarter turn makes it point away from the
                // cluster's centre, give or take 0.5 radians.
                const double spin = angle + M_PI / 2 + random.Range(-0.5, 0.5);
                const Rgb base = layer == 0 ? look.dark : layer == 1 ? look.mid : look.light;
                const Rgb c = Scale(base, random.Range(0.8, 1.15) * (0.75 + 0.4 * lit));
                // The random draws are all made before this callback, so a leaf repeated across an
                // edge looks the same each time.
                canvas.WrappedAround(x, y, len + 2, [&] {
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, spin);
                    LeafPath(cr, len);
                    SetLinear(
                        cr, -len * 0.4, 0, len * 0.4, 0,
                        {{0, WithAlpha(Scale(c, 1.2), 1)}, {1, WithAlpha(Scale(c, 0.75), 1)}});
                    cairo_fill(cr);
                    cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, 0, -len * 0.9);
                    cairo_set_line_width(cr, 0.7);
                    SetColour(cr, Scale(c, 0.65), 0.7);
                    cairo_stroke(cr);
                    cairo_restore(cr);
                });
            }
        }
    }
}

const FoliageLook kLeaves{{0.12, 0.25, 0.07}, {0.22, 0.4, 0.12}, {0.38, 0.55, 0.2}, 22, 5200, 3201};
const FoliageLook kLeavesDark{
    {0.06, 0.16, 0.07}, {0.12, 0.26, 0.11}, {0.2, 0.36, 0.16}, 18, 6500, 3301};
const FoliageLook kHedge{{0.08, 0.2, 0.06}, {0.16, 0.33, 0.1}, {0.28, 0.46, 0.15}, 10, 16000, 3401};

}  // namespace

void AddPlantDesigns(std::vector<Design>& out) {
    out.push_back({"TreeBark", 512, 512, false, Tiling::Both, DrawTreeBark});
    out.push_back(
        {"Leaves", 512, 512, false, Tiling::Both, [](Canvas& c) { DrawFoliage(c, kLeaves); }});
    out.push_back({"LeavesDark", 512, 512, false, Tiling::Both,
                   [](Canvas& c) { DrawFoliage(c, kLeavesDark); }});
    out.push_back(
        {"Hedge", 512, 512, false, Tiling::Both, [](Canvas& c) { DrawFoliage(c, kHedge); }});
}

}  // namespace texturegen
