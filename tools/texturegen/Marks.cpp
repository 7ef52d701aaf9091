// Specks, cracks and blots of the natural surfaces.
#include "Marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace texturegen {

// Draws the small marks that the surface textures share: scattered stones, branching cracks and
// irregular blots. Each takes the caller's generator and moves it on, so the order of calls shapes
// the result. Random values are settled, or a seed for them is drawn, before the wrapped callback,
// which therefore gives the same shape however often it runs.
void Speckle(Canvas& canvas, Random& random, int count, double rMin, double rMax,
             const std::function<Rgba(Random&)>& colour, double shade) {
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < count; ++i) {
        const double x = random.Unit() * canvas.Width(), y = random.Unit() * canvas.Height();
        const double r = random.Range(rMin, rMax), squash = random.Range(0.55, 1.0);
        const double angle = random.Range(0, M_PI);
        // The colour callback draws from the same generator, so a change in its number of draws
        // moves all later specks.
        const Rgba c = colour(random);
        canvas.WrappedAround(x, y, r + 1, [&] {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            cairo_scale(cr, r, r * squash);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // The path outlives the restore, so the ellipse stays turned while the gradient below
            // uses canvas axes and lights every speck from the upper left.
            cairo_restore(cr);
            if (shade > 0) {
                // With r = 2 and shade 0.12, a grey of 0.5 runs from 0.62 near the upper left to
                // 0.38 at 2.6 px from there.
                SetRadial(cr, x - r * 0.35, y - r * 0.35, 0, r * 1.3,
                          {{0, {c.r + shade, c.g + shade, c.b + shade, c.a}},
                           {1, {c.r - shade, c.g - shade, c.b - shade, c.a}}});
            } else {
                SetRgba(cr, c);
            }
            cairo_fill(cr);
        });
    }
}

namespace {
void CrackFrom(Canvas& canvas, Random& random, double x, double y, double heading, double length,
               double width, const Rgba& colour, int depth) {
    std::vector<std::pair<double, double>> points{{x, y}};
    const double step = 3;
    double minX = x, maxX = x, minY = y, maxY = y;
    // Whole steps only, so the length rounds up: 38.4 px takes 13 steps, or 39 px.
    for (double walked = 0; walked < length; walked += step) {
        heading += random.Range(-0.45, 0.45);
        x += std::cos(heading) * step;
        y += std::sin(heading) * step;
        points.emplace_back(x, y);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        // Depth stops at 2, so a crack has branches and twigs but nothing finer, and the recursion
        // ends.
        if (depth < 2 && random.Chance(0.025)) {
            // A branch gets half of what is left: at 30 of 100 px it may run 35. It is stroked
            // before its parent, which then covers the join.
            CrackFrom(canvas, random, x, y,
                      heading + random.Range(0.6, 1.2) * (random.Chance(0.5) ? 1 : -1),
                      (length - walked) * 0.5, width * 0.7, colour, depth + 1);
        }
    }
    cairo_t* cr = canvas.cr();
    canvas.Wrapped(minX - width, minY - width, maxX + width, maxY + width, [&] {
        cairo_move_to(cr, points[0].first, points[0].second);
        for (const auto& [px, py] : points) cairo_line_to(cr, px, py);
        // A light lip on one side makes the crack read as a groove, not a painted line.
        cairo_save(cr);
        cairo_translate(cr, 0.8, 0.8);
        cairo_set_line_width(cr, width * 0.8);
        cairo_set_source_rgba(cr, 1, 1, 1, colour.a * 0.12);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, width);
        SetRgba(cr, colour);
        cairo_stroke(cr);
    });
}
}  // namespace

// Picks a random direction and starts at depth 0; branches come on top of the given length.
void Crack(Canvas& canvas, Random& random, double x, double y, double length, double width,
           const Rgba& colour) {
    CrackFrom(canvas, random, x, y, random.Range(0, 2 * M_PI), length, width, colour, 0);
}

// Only adds a closed outline to the path; the caller sets the colour and fills.
void BlotchPath(cairo_t* cr, Random& random, double x, double y, double radius, double wobble) {
    const int n = 14;
    double k[4];
    for (double& v : k) v = random.Range(-1, 1);
    const double phase = random.Range(0, 2 * M_PI);
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r =
            radius *
            (1 + wobble * (k[0] * std::sin(2 * a + phase) + k[1] * std::cos(3 * a) * 0.7 +
                           k[2] * std::sin(5 * a + phase) * 0.4 + k[3] * random.Range(-0.3, 0.3)));
        pts.emplace_back(x + std::cos(a) * r, y + std::sin(a) * r);
    }
    // A closed smooth curve through the points (midpoint quadratic splines as cubics).
    auto mid = [&](int i) {
        const auto& a = pts[static_cast<std::size_t>(i % n)];
        const auto& b = pts[static_cast<std::size_t>((i + 1) % n)];
        return std::pair<double, double>{(a.first + b.first) / 2, (a.second + b.second) / 2};
    };
    auto start = mid(0);
    cairo_move_to(cr, start.first, start.second);
    // Each segment runs between midpoints with the point itself as control. Step n uses point 0
    // and ends at the starting midpoint.
    for (int i = 1; i <= n; ++i) {
        const auto& c = pts[static_cast<std::size_t>(i % n)];
        const auto m = mid(i);
        double cx, cy;
        cairo_get_current_point(cr, &cx, &cy);
        // A quadratic curve becomes a cubic by placing both controls two thirds of the way from
        // the ends to c.
        cairo_curve_to(cr, cx + 2.0 / 3 * (c.first - cx), cy + 2.0 / 3 * (c.second - cy),
                       m.first + 2.0 / 3 * (c.first - m.first),
                       m.second + 2.0 / 3 * (c.second - m.second), m.first, m.second);
    }
    cairo_close_path(cr);
}

void Blotch(Canvas& canvas, Random& random, double x, double y, double radius, const Rgba& colour,
            bool soft) {
    cairo_t* cr = canvas.cr();
    // Takes one value from the caller's generator whatever the shape needs.
    const std::uint64_t shapeSeed = random.Next();
    // The outline reaches 1.6 radii at most, so 1.8 covers it.
    canvas.WrappedAround(x, y, radius * 1.8, [&] {
        Random shape(shapeSeed);
        BlotchPath(cr, shape, x, y, radius, 0.25);
        if (soft) {
            // Alpha drops to 70 % at 0.84 radii and to nothing at 1.4.
            SetRadial(cr, x, y, 0, radius * 1.4,
                      {{0, colour},
                       {0.6, {colour.r, colour.g, colour.b, colour.a * 0.7}},
                       {1, {colour.r, colour.g, colour.b, 0}}});
        } else {
            SetRgba(cr, colour);
        }
        cairo_fill(cr);
    });
}

}  // namespace texturegen
