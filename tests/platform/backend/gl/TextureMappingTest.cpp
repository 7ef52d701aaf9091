// Textures through materials: box-mapped coordinates keep a texture's size in metres however
// a cube is scaled, whether it is merged into a static group or drawn on its own.
#include "GlTestFixture.h"
#include "platform/render/RuntimeTextures.h"

namespace platform::test {
namespace {

// A checker of 32-texel squares: one light and one dark square per half metre at scale 1.
Bitmap Checker() {
    Bitmap b(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool light = (x >= 32) != (y < 32);
            const uint8_t v = light ? 255 : 0;
            b.SetPixel(x, y, {v, v, v, 255});
        }
    }
    return b;
}

bool IsBackground(const std::array<uint8_t, 4>& p) { return p[0] > 200 && p[1] < 60; }

// Light/dark runs of the face's pixels along a row or a column of the picture.
int Runs(const Bitmap& shot, bool alongRow, int at) {
    const int length = alongRow ? shot.width : shot.height;
    int runs = 0, last = -1;
    for (int i = 0; i < length; ++i) {
        auto p = alongRow ? shot.Pixel(i, at) : shot.Pixel(at, i);
        if (IsBackground(p)) continue;
        const int light = p[1] > 127 ? 1 : 0;
        if (light != last) ++runs;
        last = light;
    }
    return runs;
}

struct BoxCase {
    const char* name;
    bool isStatic;
    Vec3 scale;
};

class BoxMappedCube : public GlTestFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxMappedCube, ShowsOneCheckerSquarePerHalfMetreFromTheFacesBottomLeft) {
    const BoxCase& c = GetParam();
    RuntimeTextures::Set("Checker", Checker());
    Camera& cam = AddCamera({0, 0, -12}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {1, 0, 0, 1};
    MeshRenderer& cube = AddShape("Cube", {0, 0, 0}, c.scale, {1, 1, 1, 1}, c.isStatic);
    cube.materials[0].shader = Shaders::kUnlit;
    cube.materials[0].mainTexture = "Checker";
    cube.materials[0].uvMode = UvMode::Box;

    Bitmap shot = Frame(640, 360);
    ScreenshotCheck::Save(shot, std::string("box_uv_") + c.name);
    RuntimeTextures::Remove("Checker");
    EXPECT_NEAR(Runs(shot, true, 180), 2 * c.scale.x, 1) << "squares across the face";
    EXPECT_NEAR(Runs(shot, false, 320), 2 * c.scale.y, 1) << "squares up the face";
    // u starts at the face's left corner and v at its bottom: the first square is dark.
    int left = 0, bottom = shot.height - 1;
    while (left < shot.width && IsBackground(shot.Pixel(left, 180))) ++left;
    while (bottom > 0 && IsBackground(shot.Pixel(320, bottom))) --bottom;
    EXPECT_LT(shot.Pixel(left + 3, bottom - 3)[1], 128) << "the bottom-left square";
}

INSTANTIATE_TEST_SUITE_P(GlRenderer, BoxMappedCube,
                         ::testing::Values(BoxCase{"moving_8x4", false, {8, 4, 1}},
                                           BoxCase{"static_8x4", true, {8, 4, 1}},
                                           BoxCase{"moving_3x5", false, {3, 5, 2}},
                                           BoxCase{"static_3x5", true, {3, 5, 2}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform::test
