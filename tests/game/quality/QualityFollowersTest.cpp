// The behaviours that follow the level or stand beside it: the shader swap on game time, the
// reduced-resolution view and the developer's shadow switch.
#include <gtest/gtest.h>

#include "QualityScene.h"
#include "game/quality/MaterialByQuality.h"
#include "game/quality/ResolutionController.h"
#include "game/quality/ShadowController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTargetLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game::test {
namespace {

using platform::QualitySettings;
using platform::Shaders;

// A lit house, a lamp hidden for the night and a live mirror picture, and the swap.
struct ShaderScene {
    // The house has one surface of each lit shader, so a swap in either direction must change one
    // of them. The mirror's unlit surfaces must stay as they are. The switch isGlobal is set
    // before any frame runs.
    explicit ShaderScene(bool isGlobal) {
        house = Renderer("House", {Shaders::kStandard, Shaders::kLegacyDiffuse});
        lamp = Renderer("Lamp", {Shaders::kStandard});
        lamp->Owner().SetActive(false);
        mirror = Renderer("Mirror", {Shaders::kUnlit, Shaders::kUnlitTransparent});
        swap = &scene.runtime->CreateObject("Materials").AddComponent<MaterialByQuality>();
        swap->isGlobal = isGlobal;
    }
    // The material list is emptied first, so that index i is the i-th shader passed in.
    platform::MeshRenderer* Renderer(const std::string& name,
                                     std::initializer_list<std::string_view> shaders) {
        auto& r = scene.runtime->CreateObject(name).AddComponent<platform::MeshRenderer>();
        r.materials.clear();
        for (std::string_view s : shaders) r.materials.emplace_back().shader = std::string(s);
        return &r;
    }
    // Frames of game time at time scale 1.
    void Seconds(double seconds) { scene.Frame(static_cast<int>(seconds * 60 + 0.5)); }
    std::string Shader(const platform::MeshRenderer* r, int i) const {
        return r->materials[i].shader;
    }

    // The runtime in the scene owns the objects, and the pointers below are valid for as long as
    // it lives.
    QualityScene scene;
    platform::MeshRenderer* house;
    platform::MeshRenderer* lamp;
    platform::MeshRenderer* mirror;
    MaterialByQuality* swap;
};

// The swap polls once a second and does not react at once. After 0.9 s, or 54 frames, nothing has
// changed; 12 frames later the first poll has taken place. Level 0 gives lit surfaces the legacy
// diffuse shader and level 2 the standard one.
TEST(MaterialByQualityTest, TheLevelSetsTheLightingOfEveryLitSurfaceOnceASecond) {
    ShaderScene s(true);
    QualitySettings::SetQualityLevel(0);
    s.Seconds(0.9);
    EXPECT_EQ(s.Shader(s.house, 0), Shaders::kStandard) << "not before the first second";
    s.Seconds(0.2);
    EXPECT_EQ(s.swap->qualityLevel, 0);
    for (int i : {0, 1}) EXPECT_EQ(s.Shader(s.house, i), Shaders::kLegacyDiffuse);
    EXPECT_EQ(s.Shader(s.lamp, 0), Shaders::kLegacyDiffuse) << "hidden ones too";
    EXPECT_EQ(s.Shader(s.mirror, 0), Shaders::kUnlit);
    EXPECT_EQ(s.Shader(s.mirror, 1), Shaders::kUnlitTransparent);

    QualitySettings::SetQualityLevel(2);
    // A full second is enough to contain the next poll, wherever the last one fell.
    s.Seconds(1.0);
    EXPECT_EQ(s.swap->qualityLevel, 2);
    // The second surface began as legacy diffuse and becomes standard too: the level decides the
    // shader, and the original one is not brought back.
    for (int i : {0, 1}) EXPECT_EQ(s.Shader(s.house, i), Shaders::kStandard);
    EXPECT_EQ(s.Shader(s.lamp, 0), Shaders::kStandard);
    EXPECT_EQ(s.Shader(s.mirror, 0), Shaders::kUnlit);
}

// There are two kinds of lighting for four levels: 0 uses legacy diffuse, and 1 to 3 use standard.
TEST(MaterialByQualityTest, EveryLevelAboveTheLowestLightsFully) {
    // From the lowest level each time, so that every level is a change.
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        ShaderScene s(true);
        QualitySettings::SetQualityLevel(0);
        s.Seconds(1.1);
        // Confirms that the swap to the low shader took place, without which finding the standard
        // one later would mean nothing.
        ASSERT_EQ(s.Shader(s.house, 0), Shaders::kLegacyDiffuse);
        QualitySettings::SetQualityLevel(level);
        s.Seconds(1);
        for (int i : {0, 1}) EXPECT_EQ(s.Shader(s.house, i), Shaders::kStandard);
    }
}

// At time scale 0 the 180 frames add no game time, so the next poll does not come due and the new
// level waits. One second after the scale returns to 1, the poll has happened and the shader
// changes.
TEST(MaterialByQualityTest, ItPollsOnGameTimeSoAPauseHoldsTheSwap) {
    ShaderScene s(true);
    s.Seconds(1.1);
    QualitySettings::SetQualityLevel(0);
    platform::Time::SetTimeScale(0);
    s.Seconds(3);
    EXPECT_EQ(s.Shader(s.house, 0), Shaders::kStandard);
    platform::Time::SetTimeScale(1);
    s.Seconds(1);
    EXPECT_EQ(s.Shader(s.house, 0), Shaders::kLegacyDiffuse);
}

// With isGlobal off no poll is made, so qualityLevel keeps its starting value of -1 even after
// three seconds.
TEST(MaterialByQualityTest, AnInstanceThatIsNotGlobalDoesNothing) {
    ShaderScene s(false);
    QualitySettings::SetQualityLevel(0);
    s.Seconds(3);
    EXPECT_EQ(s.swap->qualityLevel, -1);
    EXPECT_EQ(s.Shader(s.house, 0), Shaders::kStandard);
}

// Halves go to the even neighbour: 1281 * 0.5 = 640.5 gives 640, while 1283 * 0.5 = 641.5 gives
// 642. A side is at least 1, so a scale of 0.001 on 320 by 200, which would round to 0, gives a 1
// by 1 target.
TEST(ResolutionControllerTest, TheTargetIsAShareOfTheScreenRoundedHalfToEven) {
    struct Case {
        float scale;
        int screenWidth, screenHeight, width, height;
    };
    for (const Case& c : {Case{0.5f, 1920, 1080, 960, 540}, Case{1, 1280, 720, 1280, 720},
                          Case{0.5f, 1281, 721, 640, 360}, Case{0.5f, 1283, 723, 642, 362},
                          Case{0.75f, 2400, 1080, 1800, 810}, Case{0.001f, 320, 200, 1, 1}}) {
        const auto size = ResolutionController::TargetSize(c.scale, c.screenWidth, c.screenHeight);
        EXPECT_EQ(size.width, c.width) << c.scale << " x " << c.screenWidth;
        EXPECT_EQ(size.height, c.height) << c.scale << " x " << c.screenHeight;
    }
}

// One name ties the parts together: the camera draws into renderTexture, the image shows it as its
// sprite, and the library holds its size, here half of 1920 by 1080.
TEST(ResolutionControllerTest, TheCameraDrawsIntoTheTargetThatTheImageShows) {
    QualityScene scene;
    platform::Device::State().screenWidth = 1920;
    platform::Device::State().screenHeight = 1080;
    platform::SceneObject& view = scene.runtime->CreateObject("View");
    auto& image = view.AddComponent<platform::Image>();
    auto& resolution = view.AddComponent<ResolutionController>();
    resolution.scale = 0.5f;
    resolution.currentCamera = scene.mainCamera;
    resolution.rawImage = &image;
    scene.Frame();
    ASSERT_FALSE(resolution.renderTexture.empty());
    EXPECT_EQ(scene.mainCamera->targetTexture, resolution.renderTexture);
    EXPECT_EQ(image.sprite, resolution.renderTexture);
    const auto target = platform::RenderTargetLibrary::Find(resolution.renderTexture);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->width, 960);
    EXPECT_EQ(target->height, 540);
    // The library is shared between tests, so the target defined here is removed.
    platform::RenderTargetLibrary::Clear();
}

// A press turns any kind of shadow off and turns none into hard. Soft shadows therefore go to
// none, and a further press would bring back hard ones.
TEST(ShadowControllerTest, EachPressSwitchesBetweenNoAndHardShadows) {
    using platform::LightShadows;
    for (auto [before, after] : {std::pair{LightShadows::None, LightShadows::Hard},
                                 {LightShadows::Hard, LightShadows::None},
                                 {LightShadows::Soft, LightShadows::None}}) {
        QualityScene scene;
        // Set before the frame in which the controller starts, because that is when it decides
        // whether to make its button.
        platform::Device::State().developerTools = true;
        scene.sun->shadows = before;
        auto& controller = scene.runtime->CreateObject("Debug").AddComponent<ShadowController>();
        controller.directionalLight = scene.sun;
        scene.Frame();
        platform::SceneObject* button = scene.runtime->FindByName("ButtonShadows");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetComponent<platform::Button>()->Press());
        EXPECT_EQ(scene.sun->shadows, after) << static_cast<int>(before);
    }
}

// With the developer tools off the controller makes no button, even though its light is set.
TEST(ShadowControllerTest, WithoutTheDevelopmentToolsThereIsNoButton) {
    QualityScene scene;
    platform::Device::State().developerTools = false;
    scene.runtime->CreateObject("Debug").AddComponent<ShadowController>().directionalLight =
        scene.sun;
    scene.Frame();
    EXPECT_EQ(scene.runtime->FindByName("ButtonShadows"), nullptr);
}

}  // namespace
}  // namespace game::test
