// Gradient noise that repeats over the tile, so fields painted from it tile without a seam.
#pragma once

#include <cstdint>
#include <vector>

namespace texturegen {

// One octave: a lattice of `period` x `period` random gradients wrapped at the tile's edge.
class TileNoise {
public:
    TileNoise(std::uint64_t seed, int periodU, int periodV);
    // u, v in tile units (1 = one tile); about -0.7..0.7.
    double At(double u, double v) const;

private:
    double Corner(int i, int j, double dx, double dy) const;
    int periodU_, periodV_;
    std::vector<double> angles_;
};

// Octaves of TileNoise, each twice as fine and `gain` as strong as the one before; about -1..1.
class Fbm {
public:
    Fbm(std::uint64_t seed, int periodU, int periodV, int octaves, double gain = 0.5);
    Fbm(std::uint64_t seed, int period, int octaves) : Fbm(seed, period, period, octaves) {}
    double At(double u, double v) const;

private:
    std::vector<TileNoise> octaves_;
    std::vector<double> weights_;
};

// Distance to the nearest of `cells` x `cells` jittered points, wrapped: 0 at a point, about 1
// at the border between cells. Second value: the distance to the second nearest.
struct CellDistances {
    double nearest, second;
    int id;
};
class TileCells {
public:
    TileCells(std::uint64_t seed, int cells);
    CellDistances At(double u, double v) const;

private:
    int cells_;
    std::vector<double> px_, py_;
};

}  // namespace texturegen
