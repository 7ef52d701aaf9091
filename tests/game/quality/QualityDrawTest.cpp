// The quality behaviours in the GL renderer on Mesa's software rasteriser (skipped when no GL
// context can be made): the mirror's shadow-free picture and the reduced-resolution view.
#include "game/quality/DisableCameraShadow.h"
#include "game/quality/ResolutionController.h"
#include "platform/core/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTargetLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/backend/gl/GlTestFixture.h"

namespace game::test {
namespace {

using platform::QualitySettings;
using platform::test::ScreenshotCheck;

class QualityDrawTest : public platform::test::GlTestFixture {
protected:
    // Moves the runtime on by a sixtieth of a second. Both tests call it before they draw, so that
    // the behaviours have started and set up their hooks or targets.
    void Tick() { runtime->Tick(1.0 / 60.0); }
};

// The shadow distance is one global value shared by both cameras, so the mirror must put it back
// after drawing or the main view would lose its shadows. Each camera's hook notes the value it
// sees while drawing.
TEST_F(QualityDrawTest, TheShadowDistanceIsZeroOnlyWhileTheMirrorCameraDraws) {
    platform::RenderTargetLibrary::Define("RearMirror", 64, 32);
    AddSun({50, 30, 0}, platform::LightShadows::Hard);
    AddShape("Cube", {0, 0, 0}, {20, 1, 20}, {0.6f, 0.6f, 0.6f, 1});
    platform::Camera& main = AddCamera({0, 5, -20}, {0, 0, 0});
    platform::Camera& mirror = AddCamera({0, 3, 5}, {0, 0, -10}, "MirrorCamera");
    mirror.targetTexture = "RearMirror";
    mirror.Owner().AddComponent<DisableCameraShadow>();
    Tick();
    const float mainView = QualitySettings::ShadowDistance();
    // If the distance were already 0, the zeros seen by the mirror would prove nothing.
    ASSERT_GT(mainView, 0);

    std::vector<float> seenByMain, seenByMirror;
    main.onPreRender = [&](platform::Camera&) {
        seenByMain.push_back(QualitySettings::ShadowDistance());
    };
    // The mirror's own hooks stay; the test only looks in while it draws.
    auto mirrorBefore = mirror.onPreRender;
    // The behaviour's own hook is kept by value and runs first, since it is what sets the distance
    // to 0. Reading before it would record the main view's distance.
    mirror.onPreRender = [&, mirrorBefore](platform::Camera& c) {
        mirrorBefore(c);
        seenByMirror.push_back(QualitySettings::ShadowDistance());
    };
    Frame();
    Frame();
    // Two frames give two entries per camera, so this also checks that each camera drew once a
    // frame.
    EXPECT_EQ(seenByMirror, std::vector<float>(2, 0.0f));
    EXPECT_EQ(seenByMain, std::vector<float>(2, mainView));
    EXPECT_EQ(QualitySettings::ShadowDistance(), mainView);
}

// The scene holds no shapes, so the camera's picture is its plain background. Finding that colour
// all over the screen shows that the smaller target was stretched to fill it.
TEST_F(QualityDrawTest, TheViewDrawnAtHalfResolutionFillsTheScreenThroughItsImage) {
    platform::Camera& camera = AddCamera({0, 5, -20}, {0, 0, 0});
    camera.clearFlags = platform::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.9f, 0.5f, 0.1f, 1};
    platform::SceneObject& canvas = runtime->CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::SceneObject& view = canvas.CreateChild("View");
    auto& rect = view.AddComponent<platform::RectTransform>();
    // Anchors at opposite corners with no extra size make the view as large as the canvas.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& image = view.AddComponent<platform::Image>();
    auto& resolution = view.AddComponent<ResolutionController>();
    resolution.scale = 0.5f;
    resolution.currentCamera = &camera;
    resolution.rawImage = &image;
    // The screen size has to be known before the tick that makes the target: half of 320 by 180
    // gives 160 by 90.
    platform::Device::State().screenWidth = 320;
    platform::Device::State().screenHeight = 180;
    Tick();
    const platform::Bitmap screen = Frame(320, 180);
    ScreenshotCheck::Save(screen, "resolution_view");
    const auto target = renderer->ReadTarget(resolution.renderTexture);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->width, 160);
    EXPECT_EQ(target->height, 90);
    // The background colour times 255 is about (230, 128, 26). A tolerance of 12 and a share of
    // 98% leave room for rounding and filtering.
    EXPECT_GT(ScreenshotCheck::ShareNear(screen, {}, {230, 128, 26}, 12), 0.98f)
        << "the camera's picture covers the screen";
}

}  // namespace
}  // namespace game::test
