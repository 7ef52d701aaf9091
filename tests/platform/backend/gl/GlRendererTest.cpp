// The GL renderer on Mesa's software rasteriser: what each camera shows, where, and at what
// cost in draw calls. Pictures land in the temp folder's longhaul-render-shots for review.
#include <glm/gtc/matrix_transform.hpp>

#include "GlTestFixture.h"
#include "platform/core/Log.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/LensFlare.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTargetLibrary.h"
#include "platform/render/Terrain.h"

namespace platform::test {
namespace {

// Draws small scenes and judges them by their pixels and by the renderer's counters. A test adds
// cameras, shapes and lights, sets the shared render and quality settings, and calls Frame, which
// draws and returns the picture; ScreenshotCheck then averages a region or measures how much of it
// is near a colour. Stats describes the latest frame, so it has to be read before the next one is
// drawn. Regions are fractions counted from the top left, while viewport points count y from the
// bottom, hence the 1 - y wherever one is turned into the other.
class GlRendererTest : public GlTestFixture {};

TEST_F(GlRendererTest, StreetSceneShowsSkyAboveAndLitGroundBelow) {
    ASSERT_TRUE(runtime->LoadSceneNow("RenderTestStreet"));
    Bitmap shot = Frame(640, 360);
    ScreenshotCheck::Save(shot, "street");
    EXPECT_FALSE(ScreenshotCheck::IsBlank(shot));
    Rgb sky = ScreenshotCheck::Mean(shot, {0.4f, 0.0f, 0.6f, 0.08f});
    // Channels are compared with each other (0 red, 1 green, 2 blue) instead of with fixed
    // colours, so a modest change of lighting does not break the test.
    EXPECT_GT(sky[2], sky[0] + 30) << "the top of the view is blue sky";
    Rgb ground = ScreenshotCheck::Mean(shot, {0.0f, 0.9f, 0.15f, 1.0f});
    EXPECT_GT(ground[1], ground[0] + 15) << "the bottom left is green ground";
    Rgb truck = ScreenshotCheck::Mean(shot, {0.53f, 0.47f, 0.57f, 0.57f});
    EXPECT_GT(truck[0], truck[1] + 50) << "the red truck stands in the middle";
}

TEST_F(GlRendererTest, OffscreenCameraRendersIntoItsTargetAndItsMaskHidesOtherLayers) {
    const int minimap = Layers::NameToLayer("Minimap");
    RenderTargetLibrary::Define("Minimap", 64, 64);
    Camera& top = AddCamera({0, 400, 0}, {0, 0, 0}, "Minimap Camera");
    top.orthographic = true;
    top.orthographicSize = 30;
    top.targetTexture = "Minimap";
    top.clearFlags = CameraClearFlags::SolidColor;
    top.backgroundColor = {0, 0, 0, 1};
    top.cullingMask = Layers::Mask(minimap);
    AddShape("Cube", {0, 0, 0}, {20, 1, 20}, {1, 0, 0, 1}).materials[0].shader =
        Shaders::kUnlitColor;  // Default layer
    SceneObject& route = runtime->CreateObject("Route");
    route.layer = minimap;
    auto& line = route.AddComponent<LineRenderer>();
    // The line lies 80 below the block, so seen from above the block would cover its middle part,
    // x -10 to 10. Green in the middle of the map therefore also shows that the block was left
    // out.
    line.positions = {{-25, -80, 0}, {25, -80, 0}};
    line.startWidth = line.endWidth = 10;
    line.material.color = {0, 1, 0, 1};

    // This camera keeps its default mask and draws to the screen. It shows that the block is
    // really in the scene, so its absence from the map is the mask's doing.
    Camera& main = AddCamera({0, 5, -40}, {0, 0, 0});
    main.clearFlags = CameraClearFlags::SolidColor;
    main.backgroundColor = {0, 0, 1, 1};
    Bitmap screen = Frame();
    // Reads the picture the last frame left in the target, so it has to come after Frame.
    auto map = renderer->ReadTarget("Minimap");
    ASSERT_TRUE(map.has_value());
    ScreenshotCheck::Save(*map, "minimap");
    EXPECT_EQ(map->width, 64);
    EXPECT_GT(ScreenshotCheck::ShareNear(*map, {0.3f, 0.45f, 0.7f, 0.55f}, {0, 255, 0}, 10), 0.9f)
        << "the route line crosses the middle of the minimap";
    EXPECT_EQ(ScreenshotCheck::ShareNear(*map, {}, {255, 0, 0}, 120), 0.0f)
        << "the Default layer is culled";
    EXPECT_GT(ScreenshotCheck::ShareNear(screen, {}, {255, 0, 0}, 120), 0.01f)
        << "the main camera sees the block";

    // With nothing but the mask changed, the block now appears in the same target.
    top.cullingMask = Layers::kEverything;
    Frame();
    EXPECT_GT(ScreenshotCheck::ShareNear(*renderer->ReadTarget("Minimap"), {}, {255, 0, 0}, 120),
              0.08f);
}

TEST_F(GlRendererTest, ClearingTheCabinLayerFromTheMaskHidesTheCabin) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    MeshRenderer& cabin = AddShape("Cube", {0, 0, 0}, {4, 4, 4}, {1, 1, 1, 1});
    cabin.Owner().layer = Layers::NameToLayer("CabinExternal");
    AddSun({30, 20, 0});
    // First shows that the cabin covers the middle; without this the black expected below could
    // come from a box that was never in view.
    EXPECT_LT(ScreenshotCheck::ShareNear(Frame(), {0.45f, 0.45f, 0.55f, 0.55f}, {0, 0, 0}, 5),
              0.1f);
    cam.ShowLayer(Layers::NameToLayer("CabinExternal"), false);
    EXPECT_GT(ScreenshotCheck::ShareNear(Frame(), {0.45f, 0.45f, 0.55f, 0.55f}, {0, 0, 0}, 5),
              0.99f);
}

// The 400 boxes stand in a 20 by 20 grid, x -30 to 27 and z 0 to 57. Height and colour both follow
// i % 3, so there are three looks to merge.
TEST_F(GlRendererTest, StaticBoxesMergeIntoFewDrawsAndLookTheSameAsDrawnOneByOne) {
    Camera& cam = AddCamera({0, 40, -60}, {0, 0, 20});
    cam.clearFlags = CameraClearFlags::SolidColor;
    AddSun({50, 30, 0});
    const Color colors[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.2f, 1}, {0.9f, 0.9f, 0.8f, 1}};
    for (int i = 0; i < 400; ++i) {
        AddShape("Cube", {static_cast<float>(i % 20) * 3 - 30, 1, static_cast<float>(i / 20) * 3},
                 {2, 2 + i % 3, 2}, colors[i % 3], true);
    }
    Bitmap batched = Frame();
    const int batchedCalls = renderer->Stats().drawCalls;
    renderer->options.staticBatching = false;
    // Instancing has to go off too, or equal boxes would still share calls and the count could
    // fall below 400.
    renderer->options.instancing = false;
    Bitmap single = Frame();
    const int singleCalls = renderer->Stats().drawCalls;
    ScreenshotCheck::Save(batched, "static-batched");
    EXPECT_GE(singleCalls, 400);
    EXPECT_LE(batchedCalls, 20);
    int differing = 0;
    // Counts colour bytes, not pixels. A 320 by 180 picture has 230400 of them, so fewer than 1152
    // may be off by more than 8, which leaves room for rounding along edges.
    for (std::size_t i = 0; i < batched.rgba.size(); ++i)
        differing += std::abs(batched.rgba[i] - single.rgba[i]) > 8;
    EXPECT_LT(differing, static_cast<int>(batched.rgba.size() / 200))
        << "merging must not change the picture";
}

TEST_F(GlRendererTest, MovingOrHidingAStaticBoxRebuildsOnlyItsGroup) {
    Camera& cam = AddCamera({0, 0, -20}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    AddSun({20, 10, 0});
    MeshRenderer& left = AddShape("Cube", {-4, 0, 0}, {3, 3, 3}, {1, 1, 1, 1}, true);
    AddShape("Cube", {4, 0, 0}, {3, 3, 3}, {0, 0, 1, 1}, true);
    const Region leftSpot{0.38f, 0.46f, 0.42f, 0.54f};
    Frame();
    // The first frame builds everything, and the count of 2 shows that the two boxes are in
    // separate groups. The later counts of 1 rest on that.
    EXPECT_EQ(renderer->Stats().batchesRebuilt, 2);
    Frame();
    EXPECT_EQ(renderer->Stats().batchesRebuilt, 0) << "nothing changed";
    left.Owner().transform.localPosition = {-4, 10, 0};
    EXPECT_GT(ScreenshotCheck::ShareNear(Frame(), leftSpot, {0, 0, 0}, 5), 0.99f)
        << "the moved box left its place";
    // Refers to the frame drawn inside the check above; another Frame in between would reset what
    // is being measured.
    EXPECT_EQ(renderer->Stats().batchesRebuilt, 1);
    // Moving back checks the other direction: the rebuilt group must show the box again, not just
    // lose it.
    left.Owner().transform.localPosition = {-4, 0, 0};
    EXPECT_LT(ScreenshotCheck::ShareNear(Frame(), leftSpot, {0, 0, 0}, 5), 0.01f);
    left.Owner().SetActive(false);
    EXPECT_GT(ScreenshotCheck::ShareNear(Frame(), leftSpot, {0, 0, 0}, 5), 0.99f)
        << "a hidden box is not drawn";
    left.Owner().SetActive(true);
    // A white box has red and green about equal, so a lead of 40 for red can only come from the
    // new colour.
    left.materials[0].color = {1, 0, 0, 1};
    Bitmap red = Frame();
    EXPECT_GT(ScreenshotCheck::Mean(red, leftSpot)[0], ScreenshotCheck::Mean(red, leftSpot)[1] + 40)
        << "a changed material shows";
}

// Three houses of one look in one group, a green wall behind them, and the middle one faded
// as the line-of-sight fader does it: see-through copies, alpha lowered every step.
class FadingHouse : public GlRendererTest {
protected:
    void SetUp() override {
        GlRendererTest::SetUp();
        // A skip raised in the base SetUp ends that function alone, so this one has to stop by
        // itself before it uses the runtime.
        if (IsSkipped()) return;
        // Clear of the grid's cell borders, so the three share a group.
        Camera& cam = AddCamera({16, 0, -20}, {16, 0, 0});
        cam.clearFlags = CameraClearFlags::SolidColor;
        cam.backgroundColor = {0, 0, 0, 1};
        AddSun({20, 10, 0});
        AddShape("Quad", {16, 0, 8}, {40, 40, 1}, {0, 1, 0, 1}).materials[0].shader =
            Shaders::kUnlitColor;
        for (float x : {10.0f, 16.0f, 22.0f}) {
            MeshRenderer& house =
                AddShape("Cube", {x, 0, 0}, {4, 4, 4}, {0.8f, 0.3f, 0.2f, 1}, true);
            // Exact comparison works here because x comes straight from the literal in the list.
            if (x == 16) middle = &house;
        }
    }
    // Copies the current first material, makes it see-through and replaces the whole list. Calls
    // build on each other, so a caller that wants the solid look back has to save the materials
    // beforehand.
    void FadeTo(float alpha) {
        Material see = middle->materials[0];
        see.shader = Shaders::kAlphaDiffuse;
        see.color.a = alpha;
        middle->materials = {see};
    }

    MeshRenderer* middle = nullptr;
    const Region middleSpot{0.47f, 0.45f, 0.53f, 0.55f};
};

TEST_F(FadingHouse, IsSeenThroughWhileFadingWithoutRebuildingItsGroup) {
    // A copy, taken before FadeTo overwrites the list; putting it back further down is what
    // returns the house to its group.
    const std::vector<Material> original = middle->materials;
    Bitmap before = Frame();
    const int callsBefore = renderer->Stats().drawCalls;
    ASSERT_EQ(renderer->Stats().staticBatches, 1);
    int rebuilt = 0;
    Bitmap faded;
    for (int step = 1; step <= 30; ++step) {
        // Alpha runs from 0.975 at step 1 down to 0.25 at step 30, a new material each frame.
        FadeTo(1.0f - 0.025f * static_cast<float>(step));
        faded = Frame();
        // Summed over the frames because each Frame brings fresh counters; reading them once at
        // the end would miss an earlier rebuild.
        rebuilt += renderer->Stats().batchesRebuilt;
    }
    ScreenshotCheck::Save(faded, "static-house-faded");
    EXPECT_EQ(rebuilt, 0) << "fading must not rebuild the group";
    EXPECT_EQ(renderer->Stats().staticBatches, 1);
    // Alpha 0.25 over green: the wall shows through where the house stood.
    Rgb through = ScreenshotCheck::Mean(faded, middleSpot);
    Rgb solid = ScreenshotCheck::Mean(before, middleSpot);
    // At alpha 0.25 three quarters of the green wall come through, while the house's red drops to
    // a quarter.
    EXPECT_GT(through[1], solid[1] + 80) << "the wall behind shows through";
    EXPECT_LT(through[0], solid[0]);
    for (Region neighbour :
         {Region{0.2f, 0.45f, 0.26f, 0.55f}, Region{0.74f, 0.45f, 0.8f, 0.55f}}) {
        // Exact equality is meant: the neighbours must come out of the same untouched group
        // geometry, not merely look alike.
        EXPECT_EQ(ScreenshotCheck::Mean(faded, neighbour), ScreenshotCheck::Mean(before, neighbour))
            << "the other houses of the group are still drawn by it";
    }
    // The group in two pieces around the house, the house on its own.
    EXPECT_EQ(renderer->Stats().drawCalls, callsBefore + 2);

    // The group still holds the house's geometry, so with the old material back it takes the house
    // in again without a rebuild, and the picture matches byte for byte.
    middle->materials = original;
    Bitmap after = Frame();
    EXPECT_EQ(renderer->Stats().batchesRebuilt, 0);
    EXPECT_EQ(renderer->Stats().drawCalls, callsBefore);
    EXPECT_EQ(after.rgba, before.rgba) << "back in its group the house looks as before";
}

TEST_F(FadingHouse, ARecolouredHouseRejoinsAGroupOnceItsNewLookHasSettled) {
    Frame();
    middle->materials[0].color = {0.1f, 0.2f, 0.9f, 1};
    Bitmap blue = Frame();
    EXPECT_GT(ScreenshotCheck::Mean(blue, middleSpot)[2], 150) << "the new look shows at once";
    // Starts from the rebuilds of the frame that first showed the blue, so the total covers every
    // frame since the change.
    int rebuilt = renderer->Stats().batchesRebuilt;
    // Uses the batcher's own constant, so the test follows if the waiting time is changed.
    for (int i = 0; i < StaticBatcher::kSettleFrames; ++i) {
        Frame();
        rebuilt += renderer->Stats().batchesRebuilt;
    }
    EXPECT_EQ(rebuilt, 2) << "the old group without it, a new one with it";
    // The blue house no longer matches the other two, so it ends up in a group of its own.
    EXPECT_EQ(renderer->Stats().staticBatches, 2);
    // Moving from being drawn alone to being drawn by a group must not alter a single byte.
    EXPECT_EQ(Frame().rgba, blue.rgba);
}

TEST_F(GlRendererTest, MovingVehiclesOfOneLookDrawInOneCall) {
    Camera& cam = AddCamera({0, 30, -40}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    // Fifty boxes in ten columns and five rows, alike in mesh, size and material. They differ in
    // position alone, which is what lets one call draw them all.
    for (int i = 0; i < 50; ++i) {
        AddShape("Cube", {static_cast<float>(i % 10) * 4 - 20, 1, static_cast<float>(i / 10) * 6},
                 {2, 2, 4}, {0.9f, 0.5f, 0.1f, 1});
    }
    Frame();
    // The count can be exactly 1 because the camera clears to a plain colour, with no sky to add a
    // call of its own.
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

TEST_F(GlRendererTest, StandardSurfacesShineOnlyWhereThePresetHasHighlights) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    AddSun({0, 0, 0});  // shining along the view: its highlight is in the middle of the quad
    AddShape("Quad", {0, 0, 0}, {8, 8, 1}, {0.4f, 0.4f, 0.4f, 1});
    const Region middle{0.45f, 0.45f, 0.55f, 0.55f};
    std::vector<float> brightness;
    // Takes one reading per preset first and compares afterwards, since every level is measured
    // against level 0.
    for (int level = 0; level < static_cast<int>(QualitySettings::Presets().size()); ++level) {
        QualitySettings::SetQualityLevel(level);
        brightness.push_back(ScreenshotCheck::Mean(Frame(), middle)[0]);
    }
    for (int level = 0; level < static_cast<int>(brightness.size()); ++level) {
        const bool shines = QualitySettings::Presets()[static_cast<std::size_t>(level)].specular;
        // If level 0 reads 100, a level with highlights has to read 128 to 152 and one without 88
        // to 112. Level 0 goes through the same check, so the baseline itself must be free of
        // highlights.
        EXPECT_NEAR(brightness[static_cast<std::size_t>(level)], brightness[0] + (shines ? 40 : 0),
                    12)
            << "level " << level;
    }
}

TEST_F(GlRendererTest, ShadowsDarkenTheGroundUnderABoxOnlyWhenThePresetHasThem) {
    Camera& cam = AddCamera({0, 12, -12}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    AddSun({90, 0, 0}, LightShadows::Hard);  // straight down
    // Diffuse, so that only the shadow differs between the levels, not the highlights.
    AddShape("Plane", {0, 0, 0}, {4, 1, 4}, {0.8f, 0.8f, 0.8f, 1}, true).materials[0].shader =
        Shaders::kLegacyDiffuse;
    // The box hangs 4 above the ground and its shadow falls straight down onto x and z -1.5 to
    // 1.5. The spot measured, z -1, lies inside that, and the slanting view reaches it in front of
    // the box, not through it.
    AddShape("Cube", {0, 4, 0}, {3, 0.5f, 3}, {0.8f, 0.8f, 0.8f, 1});
    SceneObject& probe = runtime->CreateObject("Probe");
    probe.transform.localPosition = {0, 0, -1};
    Vec3 spot = cam.WorldToViewportPoint({0, 0, -1.0f}, 320.0f / 180.0f);
    // Viewport y counts upwards and regions count downwards: a spot at y 0.4 gives rows 0.58 to
    // 0.62.
    Region under{spot.x - 0.02f, 1 - spot.y - 0.02f, spot.x + 0.02f, 1 - spot.y + 0.02f};
    QualitySettings::SetQualityLevel(3);
    Bitmap shadowed = Frame();
    ScreenshotCheck::Save(shadowed, "shadow");
    QualitySettings::SetQualityLevel(0);
    Bitmap plain = Frame();
    EXPECT_LT(ScreenshotCheck::Mean(shadowed, under)[0] + 40,
              ScreenshotCheck::Mean(plain, under)[0]);
    QualitySettings::SetQualityLevel(3);
    // The level is set first, because a preset has a shadow distance of its own that this call
    // then overrides.
    QualitySettings::SetShadowDistance(0);
    EXPECT_NEAR(ScreenshotCheck::Mean(Frame(), under)[0], ScreenshotCheck::Mean(plain, under)[0], 3)
        << "a shadow distance of 0 draws no shadows";
}

TEST_F(GlRendererTest, AnOffscreenCameraWithAnIntervalDrawsOnThoseFramesAndKeepsItsPicture) {
    RenderTargetLibrary::Define("Mirror", 32, 32);
    Camera& mirror = AddCamera({0, 0, -10}, {0, 0, 0}, "Mirror Camera");
    mirror.targetTexture = "Mirror";
    mirror.clearFlags = CameraClearFlags::SolidColor;
    // With an interval of 2 the first and third frames draw the mirror and the second and fourth
    // skip it.
    mirror.renderInterval = 2;
    Camera& main = AddCamera({0, 0, -10}, {0, 0, 0});
    main.clearFlags = CameraClearFlags::SolidColor;
    const struct {
        Color background;
        bool drawn;
    } frames[] = {
        {{1, 0, 0, 1}, true}, {{0, 1, 0, 1}, false}, {{0, 0, 1, 1}, true}, {{0, 1, 0, 1}, false}};
    Rgb shown{255, 0, 0};
    for (const auto& f : frames) {
        // The background changes on skipped frames as well. Green is set on exactly those, so any
        // green in the target would give away a draw that should not have happened.
        mirror.backgroundColor = f.background;
        Frame(64, 64);
        // The main camera draws in each frame; the mirror adds the second when it is due.
        EXPECT_EQ(renderer->Stats().cameras, f.drawn ? 2 : 1);
        if (f.drawn) {
            // Updated on drawn frames only, so on a skipped one it still holds the colour the
            // target must have kept. The components are 0 or 1, which makes the scaling to 255
            // exact.
            shown = {static_cast<int>(f.background.r * 255), static_cast<int>(f.background.g * 255),
                     static_cast<int>(f.background.b * 255)};
        }
        auto picture = renderer->ReadTarget("Mirror");
        ASSERT_TRUE(picture.has_value());
        EXPECT_GT(ScreenshotCheck::ShareNear(*picture, {}, shown, 10), 0.99f)
            << "the target keeps the picture of the last frame its camera drew";
    }
}

// The cab seen from the chase camera is left out of its layers: it must not shade the road
// either, merged into a static group or moving.
TEST_F(GlRendererTest, ACasterOnALayerTheCameraLeavesOutCastsNoShadowInItsView) {
    constexpr int kHidden = 17;
    struct Case {
        bool isStatic;
        int layer;
        bool shadow;
    };
    // Both layers are tried for a static and for a moving roof. The rows on layer 0 show that the
    // roof does cast a shadow when the camera sees it.
    for (const Case& c : {Case{true, 0, true}, Case{true, kHidden, false}, Case{false, 0, true},
                          Case{false, kHidden, false}}) {
        SCOPED_TRACE(std::to_string(c.isStatic) + " on layer " + std::to_string(c.layer));
        // A fresh scene for each row, so roofs and suns of earlier rows cannot add shadow or
        // light.
        runtime->NewScene("Shadows");
        Camera& cam = AddCamera({0, 12, -12}, {0, 0, 0});
        cam.clearFlags = CameraClearFlags::SolidColor;
        // Everything except the one bit of the hidden layer, so the ground and a roof on layer 0
        // stay visible.
        cam.cullingMask = Layers::kEverything & ~Layers::Mask(kHidden);
        AddSun({90, 0, 0}, LightShadows::Hard);
        AddShape("Plane", {0, 0, 0}, {4, 1, 4}, {0.8f, 0.8f, 0.8f, 1}, true);
        MeshRenderer& roof =
            AddShape("Cube", {0, 4, 0}, {3, 0.5f, 3}, {0.8f, 0.8f, 0.8f, 1}, c.isStatic);
        roof.Owner().layer = c.layer;
        Vec3 spot = cam.WorldToViewportPoint({0, 0, -1.0f}, 320.0f / 180.0f);
        Region under{spot.x - 0.02f, 1 - spot.y - 0.02f, spot.x + 0.02f, 1 - spot.y + 0.02f};
        const float withRoof = ScreenshotCheck::Mean(Frame(), under)[0];
        // Switching the roof off gives the unshadowed reading of the same spot under the same
        // light, so no fixed brightness is needed.
        roof.SetEnabled(false);
        const float open = ScreenshotCheck::Mean(Frame(), under)[0];
        // One comparison serves both outcomes: a shadow must darken the spot by more than 40, and
        // where none is expected it must not.
        EXPECT_EQ(withRoof + 40 < open, c.shadow) << withRoof << " against " << open;
    }
}

TEST_F(GlRendererTest, PreRenderHookCanTurnShadowsOffForOneCameraOnly) {
    AddSun({90, 0, 0}, LightShadows::Hard);
    AddShape("Plane", {0, 0, 0}, {4, 1, 4}, {0.8f, 0.8f, 0.8f, 1});
    AddShape("Cube", {0, 4, 0}, {3, 0.5f, 3}, {0.8f, 0.8f, 0.8f, 1});
    Camera& main = AddCamera({0, 12, -12}, {0, 0, 0});
    main.clearFlags = CameraClearFlags::SolidColor;
    RenderTargetLibrary::Define("Mirror", 320, 180);
    // Same position, aim and proportions as the main camera, so one region marks the same piece of
    // ground in both pictures.
    Camera& mirror = AddCamera({0, 12, -12}, {0, 0, 0}, "Mirror Camera");
    mirror.targetTexture = "Mirror";
    mirror.clearFlags = CameraClearFlags::SolidColor;
    float saved = -1;
    // The distance is shared by all cameras, so the hook saves it and the post-render hook puts it
    // back. The saved value is captured by reference and has to live until Frame returns.
    mirror.onPreRender = [&](Camera&) {
        saved = QualitySettings::ShadowDistance();
        QualitySettings::SetShadowDistance(0);
    };
    mirror.onPostRender = [&](Camera&) { QualitySettings::SetShadowDistance(saved); };
    Bitmap view = Frame();
    Bitmap mirrored = *renderer->ReadTarget("Mirror");
    Vec3 spot = main.WorldToViewportPoint({0, 0, -1.0f}, 320.0f / 180.0f);
    Region under{spot.x - 0.02f, 1 - spot.y - 0.02f, spot.x + 0.02f, 1 - spot.y + 0.02f};
    EXPECT_LT(ScreenshotCheck::Mean(view, under)[0] + 40,
              ScreenshotCheck::Mean(mirrored, under)[0]);
    // Confirms that the hooks ran as a pair and the zero did not outlast the mirror's turn.
    EXPECT_EQ(QualitySettings::ShadowDistance(), QualitySettings::Active().shadowDistance);
}

TEST_F(GlRendererTest, FogFadesFarSurfacesToTheFogColourInPerspectiveViewsOnly) {
    Camera& cam = AddCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    MeshRenderer& quad = AddShape("Quad", {0, 0, 10}, {4, 4, 1}, {1, 0, 0, 1});
    quad.materials[0].shader = Shaders::kUnlitColor;
    RenderSettings& s = RenderSettings::Current();
    s.fog = true;
    s.fogMode = FogMode::Linear;
    s.fogColor = {0, 0, 1, 1};
    s.fogStartDistance = 0;
    s.fogEndDistance = 20;
    // A quad far wider than the fog has its corners deep in it: the fog goes by each pixel's
    // distance, not by the corners'.
    for (float width : {4.0f, 400.0f}) {
        SCOPED_TRACE(width);
        quad.Owner().transform.localScale = {width, width, 1};
        Rgb mid = ScreenshotCheck::Mean(Frame(), {0.49f, 0.49f, 0.51f, 0.51f});
        // The quad is 10 away in fog that runs from 0 to 20, so half of its red is left and half
        // of the fog's blue is added: 0.5 * 255 is about 128. At width 400 the corners are some
        // 283 away, and fog blended between corners would turn the middle fully blue.
        EXPECT_NEAR(mid[0], 128, 12) << "half way into linear fog: half the surface";
        EXPECT_NEAR(mid[2], 128, 12);
    }
    quad.Owner().transform.localScale = {4, 4, 1};
    // Fog stays on while the projection changes, so the return of pure red is due to the
    // projection alone.
    cam.orthographic = true;
    EXPECT_GT(ScreenshotCheck::Mean(Frame(), {0.49f, 0.49f, 0.51f, 0.51f})[0], 250)
        << "a map view from above is not fogged";
    cam.orthographic = false;
    // Back in perspective with the fog off, which shows that the earlier blue came from the fog.
    s.fog = false;
    EXPECT_GT(ScreenshotCheck::Mean(Frame(), {0.49f, 0.49f, 0.51f, 0.51f})[0], 250);
}

// Nothing past a linear fog's end is drawn; the sky behind it must look like the fog hid it.
TEST_F(GlRendererTest, PastTheFogsEndTheSkyNearTheHorizonIsFogColoured) {
    AddCamera({0, 2, 0}, {0, 2, 1});
    RenderSettings& s = RenderSettings::Current();
    // The whole sky is white, so a low red reading near the horizon can only come from the fog
    // colour.
    s.skyTopColor = s.skyHorizonColor = s.skyGroundColor = {1, 1, 1, 1};
    s.fog = true;
    s.fogMode = FogMode::Linear;
    s.fogColor = {0, 0, 1, 1};
    s.fogStartDistance = 0;
    s.fogEndDistance = 20;
    // A fogged house inside the fog's end, a second one past it.
    AddShape("Cube", {-3, 2, 19}, {3, 4, 3}, {1, 0, 0, 1});
    AddShape("Cube", {3, 2, 30}, {3, 4, 3}, {1, 0, 0, 1});
    // The second region lies where the far house would stand, so what it measures is the fogged
    // sky shown in its place.
    const Region inside{0.3f, 0.45f, 0.36f, 0.55f}, past{0.57f, 0.47f, 0.6f, 0.53f};
    const Region highSky{0.45f, 0.0f, 0.55f, 0.05f};
    Bitmap fogged = Frame();
    ScreenshotCheck::Save(fogged, "fog-horizon");
    for (Region r : {inside, past}) {
        const Rgb c = ScreenshotCheck::Mean(fogged, r);
        EXPECT_LT(c[0], 30);
        EXPECT_GT(c[2], 220) << "both read as fog";
    }
    EXPECT_GT(ScreenshotCheck::Mean(fogged, highSky)[0], 220) << "high up the sky is its own";
    // The strip read next is just above the horizon. It is white again without fog, so the tint
    // seen earlier was not part of the sky.
    s.fog = false;
    EXPECT_GT(ScreenshotCheck::Mean(Frame(), {0.45f, 0.3f, 0.55f, 0.35f})[0], 220)
        << "without fog the horizon is the sky's";
}

TEST_F(GlRendererTest, NothingPastALinearFogsEndIsDrawn) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    AddShape("Cube", {0, 0, 30}, {4, 4, 4}, {1, 0, 0, 1});
    RenderSettings& s = RenderSettings::Current();
    s.fog = true;
    s.fogStartDistance = 0;
    s.fogEndDistance = 20;
    struct Case {
        FogMode mode;
        bool drawn;
    };
    // Exponential fog never quite ends, so there the far cube still counts.
    for (const Case& c : {Case{FogMode::Linear, false}, Case{FogMode::Exponential, true}}) {
        s.fogMode = c.mode;
        Frame();
        // Kept in a variable because the next Frame replaces the counters.
        const long long withFog = renderer->Stats().triangles;
        s.fog = false;
        Frame();
        // Compares the scene with itself, so triangles drawn either way cancel out. In linear fog,
        // switching it off must add the cube's triangles; in exponential fog they were drawn
        // already and the count stays the same.
        EXPECT_EQ(renderer->Stats().triangles > withFog, !c.drawn) << static_cast<int>(c.mode);
        s.fog = true;
    }
    s.fog = false;
}

TEST_F(GlRendererTest, AlphaDiffuseLetsWhatIsBehindShowThrough) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    AddShape("Quad", {0, 0, 5}, {20, 20, 1}, {0, 1, 0, 1}).materials[0].shader =
        Shaders::kUnlitColor;
    MeshRenderer& glass = AddShape("Quad", {0, 0, 0}, {4, 4, 1}, {1, 0, 0, 0.3f});
    glass.materials[0].shader = Shaders::kAlphaDiffuse;
    RenderSettings::Current().ambientLight = {1, 1, 1,
                                              1};  // full light: the blend is plain to read
    Rgb c = ScreenshotCheck::Mean(Frame(), {0.48f, 0.48f, 0.52f, 0.52f});
    // Plain blending at alpha 0.3: red 0.3 * 255 is about 77, and the green behind keeps 0.7 *
    // 255, about 179.
    EXPECT_NEAR(c[0], 77, 10);
    EXPECT_NEAR(c[1], 179, 10);
}

TEST_F(GlRendererTest, DecalShowsOnItsTargetOnly) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    // Full white ambient light makes the boxes show their own colour, so 0.2, 0.2, 0.8 can be
    // expected as 51, 51, 204 below.
    RenderSettings::Current().ambientLight = {1, 1, 1, 1};
    MeshRenderer& door =
        AddShape("Cube", {-3, 0, 0}, {4, 4, 1}, {0.2f, 0.2f, 0.8f, 1}, false, "Door");
    AddShape("Cube", {3, 0, 0}, {4, 4, 1}, {0.2f, 0.2f, 0.8f, 1}, false, "Other");
    for (float x : {-3.0f, 3.0f}) {
        SceneObject& p = runtime->CreateObject("Decal");
        p.transform.localPosition = {x, 0, -2};
        auto& decal = p.AddComponent<DecalProjector>();
        decal.texture = "Textures/RenderTestDisc.png";
        decal.size = {3, 3, 4};
        // Both projectors name the door, including the one in front of the other box. That one has
        // a surface within reach and must still leave it unmarked.
        decal.target = &door.Owner();
    }
    Bitmap shot = Frame();
    ScreenshotCheck::Save(shot, "decal");
    Vec3 left = cam.WorldToViewportPoint({-3, 0, -0.5f}, 320.0f / 180.0f);
    Vec3 right = cam.WorldToViewportPoint({3, 0, -0.5f}, 320.0f / 180.0f);
    auto around = [](Vec3 p) {
        // Turns a viewport point into a small region around it, flipping y to count from the top.
        return Region{p.x - 0.02f, 1 - p.y - 0.02f, p.x + 0.02f, 1 - p.y + 0.02f};
    };
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, around(left), {255, 220, 0}, 30), 0.9f)
        << "yellow disc on the door";
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, around(right), {51, 51, 204}, 30), 0.9f)
        << "the other box is not the decal's target";
}

TEST_F(GlRendererTest, LensFlareGlowsWithItsBrightness) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    // The object stays where it was created, and the black background means any brightness in the
    // centre is the flare's.
    auto& flare = runtime->CreateObject("Glare").AddComponent<LensFlare>();
    flare.color = {1, 0.9f, 0.6f, 1};
    const Region centre{0.49f, 0.48f, 0.51f, 0.52f};
    Rgb full = ScreenshotCheck::Mean(Frame(), centre);
    flare.brightness = 0.5f;
    Rgb half = ScreenshotCheck::Mean(Frame(), centre);
    flare.brightness = 0;
    Rgb none = ScreenshotCheck::Mean(Frame(), centre);
    EXPECT_GT(full[0], 120);
    EXPECT_LT(half[0], full[0] - 40);
    // Exactly 0 is expected: at brightness 0 the flare must add nothing at all, not just little.
    EXPECT_EQ(none[0], 0);
}

TEST_F(GlRendererTest, PhotoCameraRendersOffscreenAtItsOwnSizeAndEncodesAsJpeg) {
    Camera& photo = AddCamera({0, 0, -10}, {0, 0, 0}, "Photo Camera");
    photo.clearFlags = CameraClearFlags::SolidColor;
    photo.backgroundColor = {0, 0, 0, 1};
    // Disabled, so it takes no part in ordinary frames; RenderCamera must draw it on request all
    // the same.
    photo.SetEnabled(false);
    AddShape("Quad", {0, 0, 0}, {100, 100, 1}, {1, 0.5f, 0, 1}).materials[0].shader =
        Shaders::kUnlitColor;
    Bitmap shot = Graphics::RenderCamera(photo, 255, 330);
    EXPECT_EQ(shot.width, 255);
    EXPECT_EQ(shot.height, 330);
    auto decoded = ImageCodec::Decode(ImageCodec::EncodeJpeg(shot, 75));
    ASSERT_TRUE(decoded.has_value());
    // Green 0.5 becomes 128. JPEG loses detail, hence the tolerance of 12 and the 5 percent
    // allowed to miss.
    EXPECT_GT(ScreenshotCheck::ShareNear(*decoded, {}, {255, 128, 0}, 12), 0.95f);
}

TEST_F(GlRendererTest, SkyMaterialColoursTheSkyAndGround) {
    Camera& cam = AddCamera({0, 0, 0}, {0, 0, 1});
    cam.fieldOfView = 90;
    Material sky;
    sky.shader = Shaders::kSkyGradient;
    sky.color = {0, 0, 1, 1};
    sky.horizonColor = {1, 1, 1, 1};
    sky.groundColor = {0, 1, 0, 1};
    RenderSettings::Current().skybox = sky;
    Bitmap shot = Frame();
    ScreenshotCheck::Save(shot, "sky");
    Rgb top = ScreenshotCheck::Mean(shot, {0.45f, 0, 0.55f, 0.03f});
    Rgb bottom = ScreenshotCheck::Mean(shot, {0.45f, 0.97f, 0.55f, 1});
    // The top of the picture stops short of straight up, so some of the white horizon may still be
    // mixed in and blue has to lead by only 60.
    EXPECT_GT(top[2], top[0] + 60);
    EXPECT_GT(bottom[1], bottom[0] + 150);
}

TEST_F(GlRendererTest, ReducedRenderScaleStillFillsTheFrame) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {1, 0, 1, 1};
    QualitySettings::SetRenderScale(0.5f);
    Bitmap shot = Frame();
    // Put back as soon as the picture is taken, since the scale is a shared setting and would stay
    // in force for later drawing.
    QualitySettings::SetRenderScale(1);
    // A picture drawn at half size and not stretched would cover just a quarter of the frame, far
    // from the 99 percent asked for.
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, {}, {255, 0, 255}, 3), 0.99f);
}

TEST_F(GlRendererTest, CamerasDrawInDepthOrderIntoTheirViewportRects) {
    Camera& back = AddCamera({0, 0, -10}, {0, 0, 0}, "Back");
    back.clearFlags = CameraClearFlags::SolidColor;
    back.backgroundColor = {1, 0, 0, 1};
    back.depth = 0;
    Camera& inset = AddCamera({0, 0, -10}, {0, 0, 0}, "Inset");
    inset.clearFlags = CameraClearFlags::SolidColor;
    inset.backgroundColor = {0, 1, 0, 1};
    inset.depth = 1;
    // The rect counts y from the bottom, so this is the top right quarter; the regions below count
    // from the top and find it at y 0 to 0.5.
    inset.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    Bitmap shot = Frame();
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.55f, 0.05f, 0.95f, 0.45f}, {0, 255, 0}, 3), 0.99f)
        << "the inset covers the top right";
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.05f, 0.55f, 0.45f, 0.95f}, {255, 0, 0}, 3),
              0.99f);
    // Now below the other camera's depth of 0, the inset draws first, and the full-screen clear
    // that follows wipes it out.
    inset.depth = -1;
    EXPECT_LT(ScreenshotCheck::ShareNear(Frame(), {0.55f, 0.05f, 0.95f, 0.45f}, {0, 255, 0}, 3),
              0.01f)
        << "drawn first, the inset is covered by the full-screen camera";
}

// The trucks' indicators blink by switching their point lights with SetEnabled.
TEST_F(GlRendererTest, ASwitchedOffLightLightsNothing) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    // With no ambient light and no fog, the quad is black unless one of the two lights reaches it.
    RenderSettings::Current().ambientLight = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    AddShape("Quad", {0, 0, 0}, {8, 8, 1}, {1, 1, 1, 1});
    Light& lamp = AddSun({0, 0, 0});  // facing +z, onto the quad's front
    lamp.type = LightType::Point;
    lamp.Owner().transform.localPosition = {0, 0, -1.5f};
    lamp.range = 10;
    lamp.color = {1, 0, 0, 1};
    Light& sun = AddSun({0, 0, 0});
    // The lamp is red and the sun green, so each light can be read from a channel of its own.
    sun.color = {0, 1, 0, 1};
    sun.SetEnabled(false);
    const Region centre{0.45f, 0.45f, 0.55f, 0.55f};
    struct Case {
        const char* name;
        Light& light;
        int channel;
        bool byObject;
    };
    const Case cases[] = {
        {"point light disabled", lamp, 0, false},
        {"point light's object inactive", lamp, 0, true},
        {"sun disabled", sun, 1, false},
        {"sun's object inactive", sun, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enables just the light under test. It also undoes the SetEnabled(false) of the round
        // before.
        for (Light* l : {&lamp, &sun}) l->SetEnabled(l == &c.light);
        // The light has to be seen working before it is switched off, or the dark reading below
        // would prove nothing.
        EXPECT_GT(ScreenshotCheck::Mean(Frame(), centre)[c.channel], 120);
        if (c.byObject) {
            c.light.Owner().SetActive(false);
        } else {
            c.light.SetEnabled(false);
        }
        EXPECT_LT(ScreenshotCheck::Mean(Frame(), centre)[c.channel], 3);
        // Reactivates the object for the next round; the enabled flag is set again at the top of
        // the loop.
        c.light.Owner().SetActive(true);
    }
}

// Each light a view has in force adds to a lit surface, up to the preset's pixel lights: the
// shader is built for the view's light counts.
TEST_F(GlRendererTest, EveryLightInForceAddsToALitSurface) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    RenderSettings::Current().ambientLight = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    QualitySettings::SetQualityLevel(3);
    // Read after the level is set, because the limit belongs to the active preset.
    const int pixelLights = QualitySettings::Active().pixelLights;
    AddShape("Quad", {0, 0, 0}, {8, 8, 1}, {1, 1, 1, 1});
    const Region centre{0.45f, 0.45f, 0.55f, 0.55f};
    struct Case {
        const char* name;
        LightType type;
        int count;  // more than the preset lights for point lights
    };
    const Case cases[] = {
        {"suns", LightType::Directional, 3},
        {"point lights", LightType::Point, pixelLights + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Light*> lights;
        // Starts from the unlit quad; afterwards each light is measured against the picture just
        // before it was added.
        float before = ScreenshotCheck::Mean(Frame(), centre)[0];
        for (int i = 0; i < c.count; ++i) {
            Light& l = AddSun({0, 0, 0});  // facing +z, onto the quad's front
            l.type = c.type;
            l.Owner().transform.localPosition = {0, 0, -1.5f};
            l.range = 10;
            // Kept low so that the lights add up without reaching full white, where a further
            // light could no longer show.
            l.intensity = 0.15f;
            lights.push_back(&l);
            const float now = ScreenshotCheck::Mean(Frame(), centre)[0];
            // The index counts from 0: with a limit of 4, i = 4 is the fifth light and must change
            // nothing. Directional lights are not held to this limit here.
            if (c.type == LightType::Point && i >= pixelLights) {
                EXPECT_NEAR(now, before, 2) << "light " << i + 1 << " is past the preset's";
            } else {
                EXPECT_GT(now, before + 15) << "light " << i + 1;
            }
            before = now;
        }
        // The lights stay in the scene but go dark, so the next case starts from a black quad
        // again.
        for (Light* l : lights) l->Owner().SetActive(false);
    }
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

// One combination of terrain settings and the outcome expected. The tree is 10 away, so a tree
// distance of 50 takes it in and 5 leaves it out.
struct TreeCase {
    const char* name;
    bool drawTrees;
    float treeDistance;
    bool isStatic;
    bool seen;
};

class TerrainTrees : public GlTestFixture, public ::testing::WithParamInterface<TreeCase> {};

// A red tree 10 m from the camera on the Vegetation layer below a ground with a Terrain.
TEST_P(TerrainTrees, ShowOnlyWhileSwitchedOnAndWithinTheTreeDistance) {
    const TreeCase& c = GetParam();
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    SceneObject& ground = runtime->CreateObject("Ground");
    Terrain& terrain = ground.AddComponent<Terrain>();
    terrain.drawTreesAndFoliage = c.drawTrees;
    terrain.treeDistance = c.treeDistance;
    MeshRenderer& tree = AddShape("Cube", {0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1}, c.isStatic, "Tree");
    tree.materials[0].shader = Shaders::kUnlitColor;
    // The tree hangs below the object with the Terrain, which ties it to that terrain's settings.
    // Both this and the layer are set before the first frame.
    tree.Owner().SetParent(&ground);
    tree.Owner().layer = Layers::NameToLayer("Vegetation");
    Rgb centre = ScreenshotCheck::Mean(Frame(), {0.45f, 0.45f, 0.55f, 0.55f});
    // The tree is pure red and the background pure blue, so the red channel alone tells them
    // apart.
    EXPECT_EQ(centre[0] > 200, c.seen) << "red where the tree is drawn, blue where not";
}

// Each situation comes once moving and once static, because merged renderers have to obey the
// terrain's settings too. The names become part of the test names, so they have to be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GlRenderer, TerrainTrees,
                         ::testing::Values(TreeCase{"near", true, 50, false, true},
                                           TreeCase{"near_static", true, 50, true, true},
                                           TreeCase{"switched_off", false, 50, false, false},
                                           TreeCase{"switched_off_static", false, 50, true, false},
                                           TreeCase{"beyond_distance", true, 5, false, false},
                                           TreeCase{"beyond_distance_static", true, 5, true,
                                                    false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform::test
