// A combined mesh draws the same picture as the scenery it was made from, on Mesa's software
// rasteriser (skipped when no GL context can be made).
#include <algorithm>
#include <cstdlib>

#include "game/scene/MeshCombine.h"
#include "tests/platform/backend/gl/GlTestFixture.h"

namespace game::test {
namespace {

using platform::Vec3;

class MeshCombineDrawTest : public platform::test::GlTestFixture {};

TEST_F(MeshCombineDrawTest, TheCombinedMeshDrawsTheSamePixelsAsItsSources) {
    platform::Camera& camera = AddCamera({5, 7, -9}, {0, 1, 2});
    camera.clearFlags = platform::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.1f, 0.1f, 0.15f, 1};
    AddSun({45, 30, 0});
    const platform::Color stone{0.75f, 0.62f, 0.45f, 1};
    platform::MeshRenderer& plinth =
        AddShape("Cube", {0, 0.75f, 2}, {1.5f, 1.5f, 1.5f}, stone, false, "Yard");
    platform::SceneObject& yard = plinth.Owner();
    yard.transform.SetLocalEulerAngles({0, 20, 0});
    struct Part {
        const char* mesh;
        Vec3 position, euler, scale;
    };
    // Placements in the yard's own turned and scaled space. Curved parts keep even scales: the
    // renderer turns normals with the model matrix, exact only for those.
    for (const Part& p : {Part{"Cube", {0, -0.45f, 0}, {0, 0, 0}, {5, 0.1f, 3.5f}},
                          Part{"Cube", {-2, 1, 1}, {0, 35, 0}, {0.15f, 2.5f, 0.15f}},
                          Part{"Cube", {1.8f, 0.2f, -1}, {20, -40, 10}, {1.2f, 0.4f, 0.6f}},
                          Part{"Cylinder", {1, 0.8f, 1.2f}, {0, 0, 30}, {0.5f, 0.5f, 0.5f}},
                          Part{"Sphere", {0, 1.2f, 0}, {0, 0, 0}, {0.8f, 0.8f, 0.8f}}}) {
        platform::SceneObject& child = yard.CreateChild(p.mesh);
        child.transform.localPosition = p.position;
        child.transform.SetLocalEulerAngles(p.euler);
        child.transform.localScale = p.scale;
        child.AddComponent<platform::MeshFilter>().mesh = p.mesh;
        child.AddComponent<platform::MeshRenderer>().materials = {Colored(stone)};
    }
    const platform::Bitmap sources = Frame();
    const int sourceDraws = renderer->Stats().drawCalls;

    yard.AddComponent<MeshCombine>();
    runtime->Tick(1.0 / 60.0);
    const platform::Bitmap combined = Frame();
    platform::test::ScreenshotCheck::Save(sources, "mesh_combine_sources");
    platform::test::ScreenshotCheck::Save(combined, "mesh_combine_combined");

    EXPECT_LT(renderer->Stats().drawCalls, sourceDraws);
    ASSERT_EQ(sources.rgba.size(), combined.rgba.size());
    EXPECT_GT(platform::test::ScreenshotCheck::ShareNear(sources, {}, {196, 160, 115}, 90), 0.05f)
        << "the scenery is in view";
    // Rasterising the same triangles from other vertex arithmetic may move an edge pixel.
    int differing = 0;
    for (std::size_t i = 0; i < sources.rgba.size(); ++i) {
        if (std::abs(int(sources.rgba[i]) - int(combined.rgba[i])) > 6) ++differing;
    }
    EXPECT_LT(differing, static_cast<int>(sources.rgba.size() / 500))
        << "pictures in the temp folder's longhaul-render-shots";
}

}  // namespace
}  // namespace game::test
