// Road, pavement and open-ground surfaces.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "Marks.h"
#include "Noise.h"

namespace texturegen {
namespace {

// Paints the outdoor ground surfaces as repeating tiles and appends them to a list of designs,
// each with the function that draws it. A drawing starts from an opaque base or a noise-coloured
// field and adds chips, stains, cracks or joints in order, so later steps cover earlier ones. Both
// asphalts go through one routine and differ in their AsphaltLook alone, while the crossing alters
// a copy of a look and paints bars over the result. Seeds are fixed, and draws from one generator
// follow each other, so adding or removing a draw shifts whatever that generator places
// afterwards.
struct AsphaltLook {
    Rgb base;
    // Patch sizes, stains, crack lengths and noise frequency scale with this, so 512 px at 64
    // stands for 8 m of road.
    double pxPerMetre;
    // Counted per tile, not per square metre, so a look at another scale needs its own number.
    int cracks;
    int patches;
    double stoneShare;  // how much of the light aggregate shows through the binder
    // Used as it is for the random draws; seed + 1 to seed + 3 feed the two noise fields and the
    // grain.
    std::uint64_t seed;
};

// Paints over the whole canvas first, so it has to run before anything else is drawn there. Cracks
// come last and stay crisp on top of stones and stains.
void DrawAsphalt(Canvas& canvas, const AsphaltLook& look) {
    cairo_t* cr = canvas.cr();
    Random random(look.seed);
    SetColour(cr, look.base);
    cairo_paint(cr);
    const double metresAcross = canvas.Width() / look.pxPerMetre;
    // One unit of frequency per 2 m: 512 px at 64 gives 8 m and a value of 4. The lower bound of 1
    // keeps tiles narrower than 2 m from ending up with 0.
    const int broad = std::max(1, static_cast<int>(metresAcross / 2));
    const Fbm tone(look.seed + 1, broad, 5);
    const Fbm mottle(look.seed + 2, broad * 4, 3);
    canvas.Modulate([&](double u, double v) { return tone.At(u, v) + 0.4 * mottle.At(u, v); },
                    0.09);

    // Repair patches: straight-cut rectangles of a slightly different mix.
    for (int i = 0; i < look.patches; ++i) {
        const double w = random.Range(0.8, 2.5) * look.pxPerMetre;
        const double h = random.Range(0.6, 1.8) * look.pxPerMetre;
        const double x = random.Unit() * canvas.Width(), y = random.Unit() * canvas.Height();
        const double shade = random.Range(-0.045, 0.03);
        const double tilt = random.Range(-0.05, 0.05);
        // The patch turns about its top-left corner by up to 0.05 rad, so the box is wider than
        // the patch on each side. The sizes are drawn beforehand, so running the callback again
        // would repeat the same patch.
        canvas.Wrapped(x - w, y - w, x + w + h, y + w + h, [&] {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, tilt);
            cairo_rectangle(cr, 0, 0, w, h);
            // Cairo keeps the current path outside the saved state, so the tilted rectangle
            // survives the restore and is filled in plain canvas coordinates.
            cairo_restore(cr);
            SetColour(cr, {look.base.r + shade, look.base.g + shade, look.base.b + shade + 0.004},
                      0.85);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.6);
            cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.35);
            cairo_stroke(cr);
        });
    }

    // Aggregate: light and dark stones of a few millimetres to two centimetres.
    const double mm = look.pxPerMetre / 1000;
    // One stone per 40 square pixels at share 1.0: 512 x 512 gives 6553, and a share of 1.5 gives
    // 9830.
    const int stones = static_cast<int>(canvas.Width() * canvas.Height() / 40.0 * look.stoneShare);
    // The lower limits keep stones visible at small scales. At 64 px a metre, 3 mm is 0.19 px and
    // becomes 0.5; at 128, 9 mm is 1.15 px and stands.
    Speckle(canvas, random, stones, std::max(0.5, 3 * mm), std::max(0.9, 9 * mm), [&](Random& r) {
        const double g = r.Chance(0.7) ? r.Range(0.36, 0.55) : r.Range(0.08, 0.16);
        return Rgba{g, g * 0.99, g * 0.97, r.Range(0.35, 0.8)};
    });
    // Binder-rich grain between the stones.
    canvas.PaintField([&](double u, double v) {
        const double n = HashUnit(look.seed + 3, static_cast<int>(u * canvas.Width()),
                                  static_cast<int>(v * canvas.Height()));
        // Dark grain is stronger than light: n = 0 gives black at alpha 0.11, n = 1 white at
        // 0.045, and n = 0.5 leaves the pixel alone.
        return n < 0.5 ? Rgba{0, 0, 0, (0.5 - n) * 0.22} : Rgba{1, 1, 1, (n - 0.5) * 0.09};
    });

    // Oil and tyre stains, soft and faint.
    for (int i = 0; i < 6; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(0.3, 0.9) * look.pxPerMetre, {0.03, 0.03, 0.035, 0.13}, true);
    }
    for (int i = 0; i < look.cracks; ++i) {
        Crack(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
              random.Range(0.8, 3.0) * look.pxPerMetre, random.Range(0.9, 1.6),
              {0.04, 0.04, 0.04, 0.75});
    }
}

const AsphaltLook kAsphalt{{0.2, 0.2, 0.21}, 64, 9, 3, 1.0, 101};
const AsphaltLook kAsphaltWorn{{0.33, 0.325, 0.315}, 64, 16, 5, 1.5, 102};

// Works on a copy of the plain asphalt look, keeping its colour and stone share, and has its own
// scale, counts and seed.
void DrawCrossing(Canvas& canvas) {
    // 4 m of asphalt at 128 px a metre; bars 0.5 m wide every metre along u, full length in v.
    AsphaltLook look = kAsphalt;
    look.pxPerMetre = 128;
    look.cracks = 4;
    look.patches = 0;
    look.seed = 103;
    DrawAsphalt(canvas, look);
    cairo_t* cr = canvas.cr();
    const double px = canvas.Width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        // With 128 px a metre the first bar spans 32 to 96 px. The quarter-metre gaps at both tile
        // edges join into a full half-metre gap when the tile repeats.
        cairo_rectangle(cr, (i + 0.25) * px, 0, 0.5 * px, canvas.Height());
    }
    SetColour(cr, {0.88, 0.88, 0.85}, 0.93);
    cairo_fill(cr);
    // Worn paint: the tyres take it off in blotches, the stones poke through.
    const Fbm wear(104, 4, 5);
    const Fbm fine(105, 32, 2);
    canvas.PaintField([&](double u, double v) {
        const double column = std::fmod(u * 4, 1.0);
        // Bars cover 0.25 to 0.75 of each metre; the slightly wider band lets wear reach the
        // paint's edges while the asphalt between stays untouched.
        if (column < 0.24 || column > 0.76) return Rgba{0, 0, 0, 0};
        const double w = wear.At(u, v) + 0.5 * fine.At(u, v);
        // Noise of 0.1 or less leaves the paint whole, 0.3 gives alpha 0.6, and the cap of 0.8
        // keeps a trace of white in the worst spots.
        const double a = std::clamp((w - 0.1) * 3, 0.0, 0.8);
        return Rgba{0.22, 0.22, 0.23, a};
    });
    Random random(106);
    Speckle(canvas, random, 9000, 0.6, 1.6, [](Random& r) {
        const double g = r.Range(0.15, 0.45);
        return Rgba{g, g, g, r.Range(0.2, 0.55)};
    });
}

void DrawPavement(Canvas& canvas) {
    // 4 m: 8 x 8 slabs of 0.5 m, rows offset by half a slab.
    cairo_t* cr = canvas.cr();
    Random random(201);
    const double slab = canvas.Width() / 8.0, joint = 3;
    SetColour(cr, {0.34, 0.33, 0.31});
    cairo_paint(cr);
    for (int row = 0; row < 8; ++row) {
        const double offset = (row % 2) * slab * 0.5;
        for (int col = 0; col < 8; ++col) {
            // Half a joint on each side leaves 3 px between slabs. In odd rows the last slab
            // starts at 481.5 px on a 512 px tile and runs past the right edge, hence the wrapped
            // drawing.
            const double x = col * slab + offset + joint / 2, y = row * slab + joint / 2;
            const double g = random.Range(0.56, 0.66);
            const double warm = random.Range(-0.015, 0.02);
            const Rgb c{g + warm, g, g - warm - 0.01};
            canvas.Wrapped(x, y, x + slab, y + slab, [&] {
                cairo_rectangle(cr, x, y, slab - joint, slab - joint);
                SetLinear(cr, x, y, x + slab, y + slab,
                          {{0, WithAlpha(Scale(c, 1.04), 1)}, {1, WithAlpha(Scale(c, 0.96), 1)}});
                cairo_fill(cr);
                // Arris: a lit top-left edge and a shaded bottom-right edge.
                cairo_set_line_width(cr, 1.2);
                // The 0.6 inset is half the line width, which keeps the stroke inside the slab
                // instead of spilling into the joint.
                cairo_move_to(cr, x + 0.6, y + slab - joint);
                cairo_line_to(cr, x + 0.6, y + 0.6);
                cairo_line_to(cr, x + slab - joint, y + 0.6);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
                cairo_stroke(cr);
                cairo_move_to(cr, x + slab - joint - 0.6, y);
                cairo_line_to(cr, x + slab - joint - 0.6, y + slab - joint - 0.6);
                cairo_line_to(cr, x, y + slab - joint - 0.6);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
                cairo_stroke(cr);
            });
            // About 5 of the 64 slabs crack. Since this happens inside the loop, slabs painted
            // later cover any part of the crack that strays onto them.
            if (random.Chance(0.08)) {
                Crack(canvas, random, x + random.Range(0.2, 0.8) * slab,
                      y + random.Range(0.2, 0.8) * slab, slab * 0.6, 1.0, {0.2, 0.2, 0.2, 0.6});
            }
        }
    }
    const Fbm concrete(202, 4, 6);
    const Fbm dirt(203, 2, 4);
    canvas.Modulate([&](double u, double v) { return concrete.At(u, v); }, 0.06);
    canvas.PaintField([&](double u, double v) {
        // Dirt shows in the higher noise only: 0.4 gives d = 0.5 and alpha 0.125, while anything
        // under about 0.067 gives none.
        const double d = std::clamp(dirt.At(u, v) * 1.5 - 0.1, 0.0, 1.0);
        return Rgba{0.3, 0.27, 0.22, d * 0.25};
    });
    Speckle(canvas, random, 14000, 0.5, 1.3, [](Random& r) {
        const double g = r.Chance(0.5) ? r.Range(0.3, 0.45) : r.Range(0.7, 0.8);
        return Rgba{g, g, g * 0.97, r.Range(0.15, 0.4)};
    });
    // Chewing-gum spots and a few stains.
    for (int i = 0; i < 14; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(2, 5), {0.25, 0.25, 0.25, 0.35}, false);
    }
    for (int i = 0; i < 5; ++i) {
        Blotch(canvas, random, random.Unit() * canvas.Width(), random.Unit() * canvas.Height(),
               random.Range(15, 40), {0.25, 0.22, 0.18, 0.12}, true);
    }
}

void DrawKerb(Canvas& canvas) {
    // 1 m of grey granite, one stone a metre (the joint at the u edge).
    cairo_t* cr = canvas.cr();
    Random random(301);
    SetColour(cr, {0.55, 0.55, 0.56});
    cairo_paint(cr);
    const Fbm cloud(302, 2, 5);
    canvas.Modulate([&](double u, double v) { return cloud.At(u, v); }, 0.08);
    Speckle(canvas, random, 26000, 0.8, 2.6, [](Random& r) {
        // A single draw picks the mineral, so the shares add up to one: 45 % dark, 30 % light and
        // 25 % pinkish.
        const double kind = r.Unit();
        if (kind < 0.45) return Rgba{0.12, 0.12, 0.13, r.Range(0.5, 0.9)};  // biotite
        if (kind < 0.75) return Rgba{0.82, 0.81, 0.8, r.Range(0.4, 0.8)};   // quartz
        return Rgba{0.68, 0.58, 0.55, r.Range(0.3, 0.6)};                   // feldspar
    });
    const Fbm grime(303, 2, 4);
    canvas.PaintField([&](double u, double v) {
        return Rgba{0.2, 0.19, 0.17, std::clamp(grime.At(u, v) + 0.1, 0.0, 0.5) * 0.45};
    });
    // The joint between stones, mortar-filled and dirty.
    canvas.Wrapped(-6, 0, 6, canvas.Height(), [&] {
        // Centred on u = 0, so half of the joint lies outside the canvas and has to come back at
        // the right edge. Drawn after the grime, it keeps its own colour.
        cairo_rectangle(cr, -3, 0, 6, canvas.Height());
        SetColour(cr, {0.25, 0.24, 0.22});
        cairo_fill(cr);
        cairo_rectangle(cr, 3, 0, 3, canvas.Height());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
    });
}

void DrawGrass(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    Random random(401);
    SetColour(cr, {0.2, 0.3, 0.1});
    cairo_paint(cr);
    const Fbm patches(402, 3, 5);
    const Fbm dry(403, 2, 4);
    canvas.PaintField([&](double u, double v) {
        const double p = patches.At(u, v), d = dry.At(u, v);
        const Rgb lush{0.17, 0.3, 0.08}, pale{0.33, 0.38, 0.15}, straw{0.45, 0.42, 0.22};
        Rgb c = Mix(lush, pale, std::clamp(0.5 + p, 0.0, 1.0));
        // Straw comes in where the dry noise is high: 0.4 gives a 0.4 share, and the cap of 0.6
        // lets some green through everywhere.
        c = Mix(c, straw, std::clamp(d * 1.5 - 0.2, 0.0, 0.6));
        return WithAlpha(c, 1);
    });
    // Blades: short curved strokes leaning every way, darker first, lit tips last.
    for (int layer = 0; layer < 3; ++layer) {
        const int count = 16000;
        for (int i = 0; i < count; ++i) {
            const double x = random.Unit() * canvas.Width(), y = random.Unit() * canvas.Height();
            const double len = random.Range(4, 9), lean = random.Range(-0.9, 0.9);
            // The layers centre on 0.55, 0.8 and 1.05, so the last strokes drawn are the brightest
            // and lie on top.
            const double l = 0.55 + 0.25 * layer + random.Range(-0.1, 0.1);
            // Reads the same noise as the ground colour at the blade's root, so straw-coloured
            // blades grow on straw-coloured ground.
            const double d = dry.At(x / canvas.Width(), y / canvas.Height());
            Rgb c = Mix(Rgb{0.16 * l * 1.4, 0.33 * l * 1.2, 0.08 * l},
                        Rgb{0.5 * l, 0.47 * l, 0.25 * l}, std::clamp(d * 1.5, 0.0, 0.7));
            // Lean is an angle from upright. Canvas y grows downwards, so subtracting the cosine
            // makes the blade point up.
            const double tipX = x + std::sin(lean) * len, tipY = y - std::cos(lean) * len;
            canvas.WrappedAround(x, y, len + 2, [&] {
                cairo_move_to(cr, x, y);
                // The first control point sits straight above the root, so a blade starts upright
                // and bends towards its tip.
                cairo_curve_to(cr, x, y - len * 0.5, tipX - lean, tipY + len * 0.2, tipX, tipY);
                cairo_set_line_width(cr, 1.1);
                SetColour(cr, c, 0.55);
                cairo_stroke(cr);
            });
        }
    }
    // Clover and daisies, sparse.
    for (int i = 0; i < 60; ++i) {
        const double x = random.Unit() * canvas.Width(), y = random.Unit() * canvas.Height();
        const bool daisy = random.Chance(0.3);
        canvas.WrappedAround(x, y, 4, [&] {
            cairo_arc(cr, x, y, daisy ? 1.4 : 2.2, 0, 2 * M_PI);
            if (daisy) {
                cairo_set_source_rgba(cr, 0.95, 0.95, 0.9, 0.9);
            } else {
                cairo_set_source_rgba(cr, 0.15, 0.35, 0.1, 0.8);
            }
            cairo_fill(cr);
        });
    }
}

void DrawDirt(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    Random random(501);
    const Fbm soil(502, 3, 6);
    const Fbm damp(503, 2, 4);
    canvas.PaintField([&](double u, double v) {
        const double s = soil.At(u, v), d = damp.At(u, v);
        Rgb c = Mix(Rgb{0.42, 0.33, 0.23}, Rgb{0.3, 0.22, 0.15}, std::clamp(0.5 + s, 0.0, 1.0));
        c = Mix(c, Rgb{0.22, 0.17, 0.12}, std::clamp(d * 2 - 0.3, 0.0, 0.6));
        return WithAlpha(c, 1);
    });
    // Relief uses the same soil noise as the colour, so shading and tone follow the same lumps. It
    // has to follow the opaque field, which would otherwise hide it.
    canvas.PaintRelief(canvas.Sample([&](double u, double v) { return soil.At(u, v) * 40; }), 0.4);
    Speckle(
        canvas, random, 5000, 1, 3.2,
        [](Random& r) {
            const double g = r.Range(0.35, 0.6);
            return Rgba{g, g * 0.9, g * 0.8, 1};
        },
        0.12);
    Speckle(canvas, random, 20000, 0.5, 1.1, [](Random& r) {
        const double g = r.Range(0.15, 0.5);
        return Rgba{g, g * 0.85, g * 0.7, 0.5};
    });
    // Tufts of dry grass at the edges of the damp.
    for (int i = 0; i < 70; ++i) {
        const double x = random.Unit() * canvas.Width(), y = random.Unit() * canvas.Height();
        // One seed per tuft is drawn out here and the blades restart from it inside, so each run
        // of the callback draws the same tuft.
        const std::uint64_t tuft = random.Next();
        canvas.WrappedAround(x, y, 12, [&] {
            Random blades(tuft);
            for (int b = 0; b < 9; ++b) {
                const double lean = blades.Range(-1, 1), len = blades.Range(4, 9);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::sin(lean) * len, y - std::cos(lean) * len);
            }
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0.4, 0.4, 0.2, 0.6);
            // All nine blades are one path and one stroke, so the 0.6 alpha does not build up
            // where they meet at the root.
            cairo_stroke(cr);
        });
    }
}

void DrawSand(Canvas& canvas) {
    Random random(601);
    const Fbm tone(602, 2, 5);
    const Fbm warp(603, 3, 3);
    canvas.PaintField([&](double u, double v) {
        const double t = tone.At(u, v);
        return WithAlpha(
            Mix(Rgb{0.78, 0.7, 0.52}, Rgb{0.66, 0.57, 0.41}, std::clamp(0.5 + t, 0.0, 1.0)), 1);
    });
    // Wind ripples: bands across v, bent by the warp, 6 per tile... 24 for 8 m.
    canvas.PaintRelief(canvas.Sample([&](double u, double v) {
        // The 24 must stay a whole number, and the sine below must make a full turn over u, or the
        // ripples would break at the tile edges. A warp of 1 moves a band by 0.08 x 24 = 1.92
        // bands.
        const double phase = (v + 0.08 * warp.At(u, v)) * 24 * 2 * M_PI;
        return std::sin(phase + std::sin(u * 2 * M_PI) * 0.8) * 1.6;
    }),
                       0.6);
    canvas.PaintField([&](double u, double v) {
        const double n = HashUnit(604, static_cast<int>(u * canvas.Width()),
                                  static_cast<int>(v * canvas.Height()));
        return n < 0.5 ? Rgba{0.3, 0.25, 0.15, (0.5 - n) * 0.3} : Rgba{1, 1, 0.95, (n - 0.5) * 0.2};
    });
    Speckle(
        canvas, random, 400, 0.8, 2.2,
        [](Random& r) {
            const double g = r.Range(0.45, 0.9);
            return Rgba{g, g * 0.92, g * 0.85, 1};
        },
        0.1);
}

void DrawRock(Canvas& canvas) {
    // 16 m of weathered grey rock: layered, cracked, with lichen.
    cairo_t* cr = canvas.cr();
    Random random(701);
    const Fbm body(702, 3, 6);
    const Fbm strata(703, 2, 3);
    const TileCells blocks(704, 6);
    const std::vector<double> height = canvas.Sample([&](double u, double v) {
        const CellDistances c = blocks.At(u, v);
        const double ridge = 1 - std::abs(body.At(u, v));
        const double layer = std::sin((v + 0.15 * strata.At(u, v)) * 20 * 2 * M_PI) * 0.2;
        // The gap between the two cell distances is 0 on a block border and grows inwards. Capped
        // at 0.3 it gives flat block tops, 0.3 x 3 x 14 = 12.6 above the border before ridges and
        // layers are added.
        return (std::min(c.second - c.nearest, 0.3) * 3 + ridge * 0.7 + layer) * 14;
    });
    canvas.PaintField([&](double u, double v) {
        const double b = body.At(u, v), s = strata.At(u, v);
        Rgb c = Mix(Rgb{0.5, 0.48, 0.45}, Rgb{0.36, 0.35, 0.34}, std::clamp(0.5 + b, 0.0, 1.0));
        c = Mix(c, Rgb{0.55, 0.5, 0.42}, std::clamp(s, 0.0, 0.5));
        return WithAlpha(c, 1);
    });
    // Height was sampled earlier but is applied after the opaque colour, which would paint over
    // the shading.
    canvas.PaintRelief(height, 0.35);
    // Cracks along the block edges.
    canvas.PaintField([&](double u, double v) {
        const CellDistances c = blocks.At(u, v);
        const double edge = c.second - c.nearest;
        // Reads the same cells as the relief, so the dark lines sit in its grooves. Alpha falls
        // from 0.7 on the border to 0.35 at a gap of 0.02 and to 0 at 0.04.
        return Rgba{0.08, 0.08, 0.08, std::clamp(1 - edge * 25, 0.0, 1.0) * 0.7};
    });
    for (int i = 0; i < 40; ++i) {
        const double x = random.Unit() * canvas.Width(), y = random.Unit() * canvas.Height();
        const bool yellow = random.Chance(0.4);
        const Rgba lichen = yellow ? Rgba{0.62, 0.6, 0.35, 0.35} : Rgba{0.4, 0.46, 0.32, 0.4};
        // Five small blots of one colour around a common centre read as one irregular colony.
        for (int k = 0; k < 5; ++k) {
            Blotch(canvas, random, x + random.Range(-12, 12), y + random.Range(-12, 12),
                   random.Range(2, 7), lichen, false);
        }
    }
    (void)cr;
}

void DrawWater(Canvas& canvas) {
    // 16 m of lake surface, about 80 % opaque.
    const Fbm swell(801, 2, 4, 4);
    const Fbm chop(802, 8, 4, 4);
    const std::vector<double> height =
        canvas.Sample([&](double u, double v) { return swell.At(u, v) * 6 + chop.At(u, v) * 3; });
    const int w = canvas.Width(), h = canvas.Height();
    canvas.PaintField(
        [&](double u, double v) {
            const int x = static_cast<int>(u * w), y = static_cast<int>(v * h);
            // Difference between the rows below and above. The modulo joins the last row to the
            // first, and adding h before subtracting 1 keeps row 0 from a negative index. Heights
            // are read row by row, w values to a row.
            const double slope = height[static_cast<std::size_t>(((y + 1) % h) * w + x)] -
                                 height[static_cast<std::size_t>(((y + h - 1) % h) * w + x)];
            const double t = std::clamp(0.5 + slope * 1.2, 0.0, 1.0);
            Rgb c = Mix(Rgb{0.05, 0.2, 0.24}, Rgb{0.25, 0.45, 0.5}, t);
            // Glints begin at a slope of 0.35 and are full at 0.6. A slope of 0.5 gives 0.6, hence
            // a 0.36 share of the pale colour and alpha 0.84.
            const double glint = std::clamp((slope - 0.35) * 4, 0.0, 1.0);
            c = Mix(c, Rgb{0.85, 0.92, 0.95}, glint * 0.6);
            // The source operator stores this colour and alpha as they are instead of blending
            // them with what the canvas held.
            return Rgba{c.r, c.g, c.b, 0.78 + 0.1 * glint};
        },
        CAIRO_OPERATOR_SOURCE);
}

}  // namespace

// Appends without clearing the list. Every entry is registered as tiling both ways, so a new mark
// that can cross an edge needs wrapping. Only the asphalts need lambdas, to bind their look. Water
// alone passes true, and its field writes alpha 0.78 to 0.88.
void AddGroundDesigns(std::vector<Design>& out) {
    out.push_back(
        {"Asphalt", 512, 512, false, Tiling::Both, [](Canvas& c) { DrawAsphalt(c, kAsphalt); }});
    out.push_back({"AsphaltWorn", 512, 512, false, Tiling::Both,
                   [](Canvas& c) { DrawAsphalt(c, kAsphaltWorn); }});
    out.push_back({"Crossing", 512, 512, false, Tiling::Both, DrawCrossing});
    out.push_back({"Pavement", 512, 512, false, Tiling::Both, DrawPavement});
    out.push_back({"Kerb", 512, 512, false, Tiling::Both, DrawKerb});
    out.push_back({"Grass", 512, 512, false, Tiling::Both, DrawGrass});
    out.push_back({"Dirt", 512, 512, false, Tiling::Both, DrawDirt});
    out.push_back({"Sand", 512, 512, false, Tiling::Both, DrawSand});
    out.push_back({"Rock", 512, 512, false, Tiling::Both, DrawRock});
    out.push_back({"Water", 512, 512, true, Tiling::Both, DrawWater});
}

}  // namespace texturegen
