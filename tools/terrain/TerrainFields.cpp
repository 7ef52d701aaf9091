// Parcels are rows of fixed depth cut into lengths that shift from row to row; their edges lie
// on the height grid's lines, so a field's border is a straight edge between triangles.
#include "TerrainFields.h"

#include <cmath>
#include <cstdint>

#include "TerrainChunks.h"

namespace game::terrain {
namespace {

constexpr float kRowDepth = 4 * kGridStep;
constexpr float kParcelLength = 5 * kGridStep;
// The farmland starts just past the city's edge and gives way to the hills.
constexpr float kFarmlandStart = 30;
constexpr float kFarmlandEnd = 700;
constexpr float kFlatEnough = 0.97f;  // the ground's upward normal part a field needs

float Hash01(int a, int b, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9e3779b1u ^
                      static_cast<std::uint32_t>(b) * 0x85ebca77u ^ salt * 0xc2b2ae3du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

struct Parcel {
    int row = 0;
    int index = 0;
};

// Rows run along x; each row's parcels start a whole number of grid steps further on.
int RowOf(float z) { return static_cast<int>(std::floor(z / kRowDepth)); }
float RowShift(int row) { return kGridStep * std::floor(5 * Hash01(row, 0, 11)); }
Parcel ParcelAt(float x, float z) {
    const int row = RowOf(z);
    return {row, static_cast<int>(std::floor((x - RowShift(row)) / kParcelLength))};
}

bool OnFarmland(float x, float z) {
    const float outside = TerrainShape::OutsideCity(x, z);
    return outside > kFarmlandStart && outside < kFarmlandEnd &&
           TerrainShape::LakeDistance(x, z) > TerrainShape::kLakeRadius + 110;
}

// Some parcels are left as rough grass, so the patchwork is not a chessboard.
std::optional<Ground> CropOf(Parcel p) {
    const float pick = Hash01(p.index, p.row, 3);
    if (pick < 0.16f) return std::nullopt;
    if (pick < 0.36f) return Ground::Grass;  // pasture, mown
    if (pick < 0.62f) return Ground::Meadow;
    if (pick < 0.84f) return Ground::Wheat;
    return Ground::Ploughed;
}

// The ground under a hedge segment, a little sunk so the ends do not float on a slope.
void AddSegment(std::vector<Hedge>& out, float x0, float z0, float x1, float z1) {
    if (!OnFarmland(x0, z0) || !OnFarmland(x1, z1)) return;
    const float mx = (x0 + x1) / 2, mz = (z0 + z1) / 2;
    if (TerrainShape::Normal(mx, mz, kGridStep / 2).y < kFlatEnough) return;
    out.push_back({{x0, TerrainShape::Height(x0, z0), z0}, {x1, TerrainShape::Height(x1, z1), z1}});
}

}  // namespace

std::optional<Ground> TerrainFields::CropAt(float x, float z, float normalY) {
    if (normalY < kFlatEnough || !OnFarmland(x, z)) return std::nullopt;
    return CropOf(ParcelAt(x, z));
}

std::vector<Hedge> TerrainFields::Hedges() {
    std::vector<Hedge> out;
    const float limit = TerrainShape::kCityHalf + kFarmlandEnd;
    const int rows = static_cast<int>(limit / kRowDepth) + 1;
    for (int row = -rows; row <= rows; ++row) {
        const float z = row * kRowDepth;
        const float shift = RowShift(row);
        const int parcels = static_cast<int>(limit / kParcelLength) + 2;
        for (int index = -parcels; index <= parcels; ++index) {
            const float x = shift + index * kParcelLength;
            // A hedge on a parcel's near edge and on its start side, each one in two or so,
            // cut per grid step so it follows the ground.
            if (Hash01(index, row, 5) < 0.55f) {
                for (float s = 0; s < kParcelLength; s += kGridStep)
                    AddSegment(out, x + s, z, x + s + kGridStep, z);
            }
            if (Hash01(index, row, 6) < 0.45f) {
                for (float s = 0; s < kRowDepth; s += kGridStep)
                    AddSegment(out, x, z + s, x, z + s + kGridStep);
            }
        }
    }
    return out;
}

}  // namespace game::terrain
