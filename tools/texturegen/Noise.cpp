// Periodic gradient and cell noise.
#include "Noise.h"

#include <cmath>
#include <limits>

#include "Random.h"

namespace texturegen {

namespace {
// Builds repeating noise from random values drawn once in the constructors; the At methods only
// read them. Lattice and cell indices pass through Wrap, whose second modulo turns a negative
// index into 0..n-1, so u = 0 and u = 1 meet the same neighbours. Fbm adds up TileNoise octaves,
// while TileCells keeps its own wrapped points.
int Wrap(int i, int n) { return ((i % n) + n) % n; }
// Slope and curvature are both zero at t = 0 and t = 1, so lattice lines don't show as creases.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
}  // namespace

TileNoise::TileNoise(std::uint64_t seed, int periodU, int periodV)
    : periodU_(periodU), periodV_(periodV) {
    Random random(seed);
    // Both periods must be at least 1, as Wrap takes a remainder by them.
    angles_.resize(static_cast<std::size_t>(periodU * periodV));
    for (double& a : angles_) a = random.Range(0, 2 * M_PI);
}

double TileNoise::Corner(int i, int j, double dx, double dy) const {
    const double a =
        angles_[static_cast<std::size_t>(Wrap(j, periodV_) * periodU_ + Wrap(i, periodU_))];
    return std::cos(a) * dx + std::sin(a) * dy;
}

double TileNoise::At(double u, double v) const {
    const double x = u * periodU_, y = v * periodV_;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const double fx = x - i, fy = y - j;
    const double sx = Fade(fx), sy = Fade(fy);
    const double a = Corner(i, j, fx, fy), b = Corner(i + 1, j, fx - 1, fy);
    const double c = Corner(i, j + 1, fx, fy - 1), d = Corner(i + 1, j + 1, fx - 1, fy - 1);
    const double top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

Fbm::Fbm(std::uint64_t seed, int periodU, int periodV, int octaves, double gain) {
    double weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling keeps the periods whole, so every octave still closes at the tile's edge: 3
        // becomes 6, then 12.
        octaves_.emplace_back(seed * 31 + static_cast<std::uint64_t>(o) * 7919 + 1, periodU << o,
                              periodV << o);
        weights_.push_back(weight);
        total += weight;
        weight *= gain;
    }
    // Makes the weights sum to 1.4: three octaves at gain 0.5 total 1.75, giving 0.8, 0.4 and 0.2.
    for (double& w : weights_) w *= 1.4 / total;
}

double Fbm::At(double u, double v) const {
    double sum = 0;
    for (std::size_t o = 0; o < octaves_.size(); ++o) sum += octaves_[o].At(u, v) * weights_[o];
    return sum;
}

TileCells::TileCells(std::uint64_t seed, int cells) : cells_(cells) {
    Random random(seed);
    for (int i = 0; i < cells * cells; ++i) {
        px_.push_back(random.Range(0.1, 0.9));
        py_.push_back(random.Range(0.1, 0.9));
    }
}

CellDistances TileCells::At(double u, double v) const {
    const double x = u * cells_, y = v * cells_;
    const int ci = static_cast<int>(std::floor(x)), cj = static_cast<int>(std::floor(y));
    CellDistances d{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
    for (int j = cj - 1; j <= cj + 1; ++j) {
        for (int i = ci - 1; i <= ci + 1; ++i) {
            const int id = Wrap(j, cells_) * cells_ + Wrap(i, cells_);
            // The unwrapped i places a neighbour beyond the edge at its true distance; only the
            // lookup wraps.
            const double dx = i + px_[static_cast<std::size_t>(id)] - x;
            const double dy = j + py_[static_cast<std::size_t>(id)] - y;
            const double dist = std::sqrt(dx * dx + dy * dy);
            if (dist < d.nearest) {
                d.second = d.nearest;
                d.nearest = dist;
                d.id = id;
            } else if (dist < d.second) {
                d.second = dist;
            }
        }
    }
    return d;
}

}  // namespace texturegen
