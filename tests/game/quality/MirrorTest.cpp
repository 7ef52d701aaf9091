// The rear-view mirror camera: live or static by level, following the announced level only
// while it is active, and drawing its picture without shadows.
#include <gtest/gtest.h>

#include <optional>

#include "QualityScene.h"
#include "game/core/Constants.h"
#include "game/quality/DisableCameraShadow.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace game::test {
namespace {

using platform::Material;
using platform::QualitySettings;

Material Named(std::string name, std::string_view shader) {
    Material m;
    m.name = std::move(name);
    m.shader = std::string(shader);
    return m;
}

// A truck's mirror: the camera and its behaviour on one object, the glass with a frame
// material before the mirror's own.
struct Mirror {
    explicit Mirror(platform::Runtime& runtime) {
        platform::SceneObject& glass = runtime.CreateObject("MirrorGlass");
        renderer = &glass.AddComponent<platform::MeshRenderer>();
        // Built in steps: GCC 12 takes the one-line concatenation for an out-of-bounds copy.
        std::string liveName(Constants::MATERIAL_DYNAMIC_MIRROR);
        liveName += " (Left)";
        renderer->materials = {Named("MirrorFrame", platform::Shaders::kStandard),
                               Named(liveName, platform::Shaders::kUnlit)};
        object = &runtime.CreateObject("MirrorCamera");
        camera = &object->AddComponent<platform::Camera>();
        camera->targetTexture = "RearMirror";
        behaviour = &object->AddComponent<DisableCameraShadow>();
        behaviour->mirror = renderer;
        behaviour->dynamicMirror =
            Named(std::string(Constants::MATERIAL_DYNAMIC_MIRROR), platform::Shaders::kUnlit);
        behaviour->staticMirror =
            Named(std::string(Constants::MATERIAL_STATIC_MIRROR), platform::Shaders::kStandard);
    }
    const std::string& Glass() const { return renderer->materials[1].name; }

    platform::SceneObject* object;
    platform::Camera* camera;
    DisableCameraShadow* behaviour;
    platform::MeshRenderer* renderer;
};

// A scene at `level` with the controller started and the mirror started after it.
struct MirrorScene {
    explicit MirrorScene(int level) {
        scene.store.SetInt(QualityController::QUALITY_INITIATED, 1);
        scene.store.SetInt(QualityController::CURRENT_QUALITY_LEVEL, level);
        scene.AddController();
        scene.Frame();
        mirror.emplace(*scene.runtime);
        scene.Frame();
    }
    QualityScene scene;
    std::optional<Mirror> mirror;
};

TEST(MirrorTest, ItStartsLiveOrStaticByTheLevelAndSeesNoFurtherThanItNeeds) {
    for (auto [level, live] : {std::pair{0, false}, {1, true}, {3, true}}) {
        MirrorScene s(level);
        EXPECT_EQ(s.mirror->camera->Enabled(), live) << level;
        EXPECT_EQ(s.mirror->Glass(), live ? "RealMirror (Left)" : "TruckChrome") << level;
        EXPECT_EQ(s.mirror->renderer->materials[0].name, "MirrorFrame");
        EXPECT_EQ(s.mirror->camera->farClipPlane, DisableCameraShadow::kFarClipPlane);
    }
}

TEST(MirrorTest, LevelChangesSwitchBetweenTheLiveAndTheStaticMirror) {
    struct Step {
        int level;
        bool live;
        const char* glass;
    };
    MirrorScene s(1);
    ASSERT_TRUE(s.mirror->camera->Enabled());
    for (const Step& step : {Step{0, false, "TruckChrome"}, Step{2, true, "RealMirror"},
                             Step{3, true, "RealMirror"}, Step{1, true, "RealMirror"}}) {
        SCOPED_TRACE(step.level);
        // The glass is marked so that a step that must change nothing shows it left it alone.
        s.mirror->renderer->materials[1].color = {0, 1, 0, 1};
        ASSERT_TRUE(s.scene.TapLevel(step.level));
        EXPECT_EQ(s.mirror->camera->Enabled(), step.live);
        EXPECT_EQ(s.mirror->Glass(), step.glass);
        const bool replaced = step.level == 0 || step.level == 2;
        EXPECT_EQ((s.mirror->renderer->materials[1].color == platform::Color{0, 1, 0, 1}),
                  !replaced);
        EXPECT_EQ(s.mirror->renderer->materials[0].name, "MirrorFrame");
    }
}

TEST(MirrorTest, AnInactiveMirrorIgnoresTheLevelUntilItIsActiveAgain) {
    MirrorScene s(2);
    s.mirror->object->SetActive(false);
    ASSERT_TRUE(s.scene.TapLevel(0));
    EXPECT_TRUE(s.mirror->camera->Enabled());
    s.mirror->object->SetActive(true);
    ASSERT_TRUE(s.scene.TapLevel(1));
    ASSERT_TRUE(s.scene.TapLevel(0));
    EXPECT_FALSE(s.mirror->camera->Enabled());
    EXPECT_EQ(s.mirror->Glass(), "TruckChrome");
}

TEST(MirrorTest, AMirrorMadeBeforeTheControllerStillFollowsTheLevel) {
    QualityScene scene;
    scene.store.SetInt(QualityController::QUALITY_INITIATED, 1);
    scene.store.SetInt(QualityController::CURRENT_QUALITY_LEVEL, 2);
    Mirror mirror(*scene.runtime);
    scene.AddController();
    scene.Frame();
    ASSERT_TRUE(scene.TapLevel(0));
    EXPECT_FALSE(mirror.camera->Enabled());
}

TEST(MirrorTest, ShadowsAreOffOnlyWhileTheMirrorDraws) {
    MirrorScene s(3);
    const float mainView = QualitySettings::ShadowDistance();
    ASSERT_GT(mainView, 0);
    ASSERT_TRUE(s.mirror->camera->onPreRender && s.mirror->camera->onPostRender);
    s.mirror->camera->onPreRender(*s.mirror->camera);
    EXPECT_EQ(QualitySettings::ShadowDistance(), 0);
    s.mirror->camera->onPostRender(*s.mirror->camera);
    EXPECT_EQ(QualitySettings::ShadowDistance(), mainView);

    // Once the behaviour is gone its hooks leave the camera alone.
    s.scene.runtime->Destroy(*s.mirror->behaviour);
    s.scene.runtime->FlushDestroys();
    EXPECT_FALSE(s.mirror->camera->onPreRender);
}

}  // namespace
}  // namespace game::test
