// A tiling texture must not show its edge: the step from its last column to its first (and last
// row to first) is no bigger than the steps between neighbouring columns (rows) inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Rendered.h"

namespace texturegen {
namespace {

double Step(const Canvas& c, int x0, int y0, int x1, int y1) {
    const Rgba a = c.Pixel(x0, y0), b = c.Pixel(x1, y1);
    return std::abs(a.r * a.a - b.r * b.a) + std::abs(a.g * a.a - b.g * b.a) +
           std::abs(a.b * a.a - b.b * b.a) + std::abs(a.a - b.a);
}

// Mean step across the line between column x and x + 1 (wrapping), or row y and y + 1.
double ColumnStep(const Canvas& c, int x) {
    double sum = 0;
    for (int y = 0; y < c.Height(); ++y) sum += Step(c, x, y, (x + 1) % c.Width(), y);
    return sum / c.Height();
}
double RowStep(const Canvas& c, int y) {
    double sum = 0;
    for (int x = 0; x < c.Width(); ++x) sum += Step(c, x, y, x, (y + 1) % c.Height());
    return sum / c.Width();
}

// The largest step between neighbouring columns (rows) inside the image: a texture's own hard
// lines (joints, mullions) may fall on the edge, but a field that does not wrap or content that
// differs from edge to edge makes a step no line inside it makes.
double LargestInnerStep(int count, const std::function<double(int)>& step) {
    double largest = 0;
    for (int i = 0; i + 1 < count; ++i) largest = std::max(largest, step(i));
    return largest;
}

class TilingTest : public testing::TestWithParam<std::string> {};

TEST_P(TilingTest, EdgesMeetLikeNeighbouringPixels) {
    const RenderedDesign* r = Rendered(GetParam());
    ASSERT_NE(r, nullptr);
    const Canvas& c = *r->canvas;
    const double seamU = ColumnStep(c, c.Width() - 1);
    const double innerU = LargestInnerStep(c.Width(), [&](int x) { return ColumnStep(c, x); });
    EXPECT_LE(seamU, innerU * 1.1) << "the left and right edges do not meet";
    if (r->design.tiling != Tiling::Both) return;
    const double seamV = RowStep(c, c.Height() - 1);
    const double innerV = LargestInnerStep(c.Height(), [&](int y) { return RowStep(c, y); });
    EXPECT_LE(seamV, innerV * 1.1) << "the top and bottom edges do not meet";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TilingTest, testing::ValuesIn(TilingDesignNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return param.param;
                         });

}  // namespace
}  // namespace texturegen
