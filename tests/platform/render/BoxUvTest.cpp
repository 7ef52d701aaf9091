// Box-mapped coordinates as the static batches bake them: every face of a scaled box starts at
// its bottom-left corner as seen from outside and runs in metres to its far corner.
#include <gtest/gtest.h>

#include "platform/render/BoxUv.h"

namespace platform::test {
namespace {

TEST(BoxUvTest, EachFaceRunsInMetresFromItsBottomLeftCornerSeenFromOutside) {
    // A unit box scaled to 8 m wide (x), 4 m high (y) and 2 m deep (z).
    const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    const Vec3 scale{8, 4, 2};
    struct Case {
        const char* face;
        Vec3 normal;
        Vec3 corner;  // local position
        Vec2 uv;
    };
    const Case cases[] = {
        {"-z, bottom left", {0, 0, -1}, {-0.5f, -0.5f, -0.5f}, {0, 0}},
        {"-z, top right", {0, 0, -1}, {0.5f, 0.5f, -0.5f}, {8, 4}},
        {"+z, bottom left", {0, 0, 1}, {0.5f, -0.5f, 0.5f}, {0, 0}},
        {"+z, top right", {0, 0, 1}, {-0.5f, 0.5f, 0.5f}, {8, 4}},
        {"+x, bottom left", {1, 0, 0}, {0.5f, -0.5f, -0.5f}, {0, 0}},
        {"+x, top right", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, {2, 4}},
        {"-x, bottom left", {-1, 0, 0}, {-0.5f, -0.5f, 0.5f}, {0, 0}},
        {"-x, top right", {-1, 0, 0}, {-0.5f, 0.5f, -0.5f}, {2, 4}},
        {"top, min corner", {0, 1, 0}, {-0.5f, 0.5f, -0.5f}, {0, 0}},
        {"top, max corner", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, {8, 2}},
        {"bottom, x end", {0, -1, 0}, {0.5f, -0.5f, -0.5f}, {8, 0}},
        {"a sloped roof takes the face it leans to most",
         {0.3f, 0.9f, 0},
         {0.5f, 0.5f, 0.5f},
         {8, 2}},
    };
    for (const Case& c : cases) {
        const Vec2 uv = BoxUvMetres(c.corner, c.normal, unit, scale);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f) << c.face;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f) << c.face;
    }
}

}  // namespace
}  // namespace platform::test
