// The draw list kept between frames: each change to what the scene holds shows in the very next
// frame, for merged static renderers and moving ones alike.
#include <functional>

#include "GlTestFixture.h"

namespace platform::test {
namespace {

// Guards the draw list kept between frames against going stale. Each row of a table edits the
// scene in one way; the test draws until the list is in use, applies the edit and checks the
// middle of the very next picture. A separate test counts batch rebuilds as a mesh arrives late
// and a block of scenery leaves. The pixel checks show that an edit arrives, the counters that it
// costs no more than it should.
struct ChangeCase {
    const char* name;
    bool isStatic;
    // Changes the scene; `box` is the white box in the middle, `spare` a red one out of view.
    std::function<void(Runtime&, MeshRenderer& box, MeshRenderer& spare)> change;
    Rgb middle;  // what the middle of the picture shows afterwards
};

const Rgb kBackground{0, 0, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kRed{255, 0, 0};

void SetColor(MeshRenderer& r, Color c) { r.materials[0].color = c; }

// The flag sends the same edit down the static or the moving path. Rows that remove the box expect
// the background, rows that recolour or cover it expect red.
const ChangeCase kChanges[] = {
    {"StaticSwitchedOff", true,
     [](Runtime&, MeshRenderer& b, MeshRenderer&) { b.SetEnabled(false); }, kBackground},
    {"MovingSwitchedOff", false,
     [](Runtime&, MeshRenderer& b, MeshRenderer&) { b.SetEnabled(false); }, kBackground},
    {"StaticDeactivated", true,
     [](Runtime&, MeshRenderer& b, MeshRenderer&) { b.Owner().SetActive(false); }, kBackground},
    {"StaticDestroyed", true,
     [](Runtime& rt, MeshRenderer& b, MeshRenderer&) {
         // The flush follows at once so that the removal is carried out before the next frame is
         // drawn.
         rt.Destroy(b.Owner());
         rt.FlushDestroys();
     },
     kBackground},
    {"MovingDestroyed", false,
     [](Runtime& rt, MeshRenderer& b, MeshRenderer&) {
         rt.Destroy(b.Owner());
         rt.FlushDestroys();
     },
     kBackground},
    {"StaticRecoloured", true,
     [](Runtime&, MeshRenderer& b, MeshRenderer&) {
         SetColor(b, {1, 0, 0, 1});
     },
     kRed},
    {"MovingRecoloured", false,
     [](Runtime&, MeshRenderer& b, MeshRenderer&) {
         SetColor(b, {1, 0, 0, 1});
     },
     kRed},
    {"StaticMeshTakenAway", true,
     [](Runtime&, MeshRenderer& b, MeshRenderer&) {
         // Only the name in the neighbouring MeshFilter changes. The renderer stays enabled with
         // its material untouched, so the list has to notice the mesh as well.
         b.Owner().GetComponent<MeshFilter>()->mesh = "";
     },
     kBackground},
    {"StaticMovedInFront", true,
     [](Runtime&, MeshRenderer&, MeshRenderer& spare) {
         // The camera looks along +z from z -20. The spare now spans z -4 to -2 and so hides the
         // box, whose front face is at -2.
         spare.Owner().transform.localPosition = {0, 0, -3};
     },
     kRed},
    {"MovingMovedInFront", false,
     [](Runtime&, MeshRenderer&, MeshRenderer& spare) {
         spare.Owner().transform.localPosition = {0, 0, -3};
     },
     kRed},
    {"StaticAddedInFront", true,
     [](Runtime& rt, MeshRenderer&, MeshRenderer&) {
         // This object did not exist when the list was built, so the list has to take in new
         // renderers, not just refresh the ones it holds.
         SceneObject& o = rt.CreateObject("Added");
         o.transform.localPosition = {0, 0, -3};
         o.transform.localScale = {2, 2, 2};
         o.AddComponent<MeshFilter>().mesh = "Cube";
         MeshRenderer& r = o.AddComponent<MeshRenderer>();
         r.materials[0].shader = std::string(Shaders::kUnlitColor);
         r.materials[0].color = {1, 0, 0, 1};
         r.isStatic = true;
     },
     kRed},
    {"StaticParentedUnderAHiddenObject", true,
     [](Runtime& rt, MeshRenderer& b, MeshRenderer&) {
         SceneObject& hidden = rt.CreateObject("Hidden");
         hidden.SetActive(false);
         // The box's own active flag stays true; it is hidden through its parent alone.
         b.Owner().SetParent(&hidden);
     },
     kBackground},
};

class DrawListChange : public GlTestFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DrawListChange, ShowsInTheNextFrame) {
    const ChangeCase& c = GetParam();
    Camera& cam = AddCamera({0, 0, -20}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    MeshRenderer& box = AddShape("Cube", {0, 0, 0}, {4, 4, 4}, {1, 1, 1, 1}, c.isStatic);
    MeshRenderer& spare = AddShape("Cube", {0, 40, 0}, {2, 2, 2}, {1, 0, 0, 1}, c.isStatic);
    // Unlit, so the pixels carry the material colour itself and a tolerance of 5 is enough without
    // a light in the scene.
    for (MeshRenderer* r : {&box, &spare}) r->materials[0].shader = Shaders::kUnlitColor;
    const Region middle{0.47f, 0.45f, 0.53f, 0.55f};
    // Two frames first, so the second draws from the kept list.
    Frame();
    // Proves the box was in the picture before the edit; otherwise the rows that expect background
    // could pass on an empty view.
    ASSERT_GT(ScreenshotCheck::ShareNear(Frame(), middle, kWhite, 5), 0.99f);
    c.change(*runtime, box, spare);
    EXPECT_GT(ScreenshotCheck::ShareNear(Frame(), middle, c.middle, 5), 0.99f);
}

INSTANTIATE_TEST_SUITE_P(GlRenderer, DrawListChange, ::testing::ValuesIn(kChanges),
                         [](const auto& param) { return std::string(param.param.name); });

class DrawList : public GlTestFixture {};

TEST_F(DrawList, ARendererWhoseMeshArrivesLaterShowsAndAMergedGroupLosesOnlyWhatLeft) {
    Camera& cam = AddCamera({0, 0, -20}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    MeshRenderer& late = AddShape("Cube", {0, 0, 0}, {4, 4, 4}, {1, 1, 1, 1}, true);
    late.materials[0].shader = Shaders::kUnlitColor;
    // Emptied before the first frame, so the renderer is in the scene from the start with nothing
    // to draw.
    late.Owner().GetComponent<MeshFilter>()->mesh = "";
    // A far block of scenery in a group of its own, streamed in and out as the city does.
    SceneObject& block = runtime->CreateObject("Block");
    for (int i = 0; i < 20; ++i) {
        // The block runs from x 500 to 557, far from the box at the origin, so the two do not
        // share a group.
        AddShape("Cube", {500.0f + static_cast<float>(i) * 3, 0, 0}, {2, 2, 2}, {0, 1, 0, 1}, true)
            .Owner()
            .SetParent(&block);
    }
    Frame();
    EXPECT_LT(ScreenshotCheck::ShareNear(Frame(), {0.47f, 0.45f, 0.53f, 0.55f}, kWhite, 5), 0.01f);
    late.Owner().GetComponent<MeshFilter>()->mesh = "Cube";
    EXPECT_GT(ScreenshotCheck::ShareNear(Frame(), {0.47f, 0.45f, 0.53f, 0.55f}, kWhite, 5), 0.99f);
    // The counters describe the latest frame, here the one drawn inside the check above.
    EXPECT_EQ(renderer->Stats().batchesRebuilt, 1) << "only the group the box joined";
    runtime->Destroy(block);
    runtime->FlushDestroys();
    Frame();
    EXPECT_EQ(renderer->Stats().batchesRebuilt, 0) << "a group that lost all its members goes";
    // The one batch left is the box's own.
    EXPECT_EQ(renderer->Stats().staticBatches, 1);
}

}  // namespace
}  // namespace platform::test
