// Scene changes: OpenScene's fade-out or its immediate switch, the loading scene's progress
// label and its final fade-out, and the walk through the game's scenes from the splash.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FlowFixture.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ScreenFader.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using Action = ScreenFader::Action;

class LoadSceneTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        runtime.NewScene("Leaving");
    }
    int CountLoaders() {
        int count = 0;
        runtime.ActiveScene().ForEachObject([&](platform::SceneObject& o) {
            if (o.name == "Loader") ++count;
        });
        return count;
    }
    bool ScreenClear() { return Fader().action == Action::idle && !Fader().imageFader->Enabled(); }
};

TEST_F(LoadSceneTest, OpenSceneFromAStoppedClockRestoresTheTimeScaleAndFadesOut) {
    platform::Time::SetTimeScale(0.0f);
    LoadScene::OpenScene(Constants::SCENE_TRUCK_STORE, false);

    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
    EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME), "TruckStore");
    EXPECT_EQ(CountLoaders(), 1);
    EXPECT_EQ(Fader().action, Action::fadeOut);
    // The switch comes with the end of the fade, not before.
    EXPECT_EQ(FramesUntil([&] { return SceneName() == LoadScene::SCENE_NAME; }), 99);
    EXPECT_EQ(Fader().imageFader->color.a, 1.0f);
}

TEST_F(LoadSceneTest, LoadNowSwitchesWithoutAFadeOutAndThenGoesOnAsUsual) {
    LoadScene::OpenScene(Constants::SCENE_WORK_SHOP, true);
    EXPECT_EQ(Fader().action, Action::idle);
    Frames(1);
    EXPECT_EQ(SceneName(), LoadScene::SCENE_NAME);

    EXPECT_GT(FramesUntil([&] { return SceneName() == "WorkShop"; }), 0);
    EXPECT_GT(FramesUntil([&] { return ScreenClear(); }), 0);
}

TEST_F(LoadSceneTest, TheSecondOpenSceneOfOneFadeWins) {
    LoadScene::OpenScene(Constants::SCENE_TRUCK_STORE, false);
    Frames(20);
    LoadScene::OpenScene(Constants::SCENE_WORK_SHOP, false);
    EXPECT_EQ(CountLoaders(), 2);

    // The colour carries on, so the switch still comes 99 frames after the first call.
    EXPECT_EQ(FramesUntil([&] { return SceneName() == LoadScene::SCENE_NAME; }), 79);
    EXPECT_GT(FramesUntil([&] { return SceneName() != LoadScene::SCENE_NAME; }), 0);
    EXPECT_EQ(SceneName(), "WorkShop");
}

// The loading scene on its own, fed a load that is not the runtime's so the progress can be
// any value.
class LoadingProgressTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        runtime.NewScene("LoadScene");
        platform::SceneObject& object = runtime.CreateObject("LoadScene");
        label = &object.AddComponent<platform::Text>();
        loading = &object.AddComponent<LoadScene>();
        loading->textPercent = label;
        // Black, as the loading scene always starts, so its fade-in cannot end in one frame.
        Fader().imageFader->SetEnabled(true);
        Fader().imageFader->color = {0, 0, 0, 1};
        Frames(1);
        // Its start asked for the fade-in; drop that so only the progress drives the fader.
        ScreenFader::Execute(Action::idle);
        load = std::make_shared<platform::SceneLoadOperation>();
        load->allowSceneActivation = false;
        loading->async = load;
    }

    platform::Text* label = nullptr;
    LoadScene* loading = nullptr;
    std::shared_ptr<platform::SceneLoadOperation> load;
};

TEST_F(LoadingProgressTest, TheLabelShowsTheRoundedPercentAndOnlyAbove087StartsTheFadeOut) {
    struct Case {
        float progress;
        const char* percent;
        bool fadesOut;
    };
    const Case cases[] = {
        {0.0f, "0%", false},    {0.125f, "12%", false},  // halves round to even
        {0.375f, "38%", false}, {0.45f, "45%", false},
        {0.87f, "87%", false},  {std::nextafter(0.87f, 1.0f), "87%", true},
        {0.9f, "90%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        ScreenFader::Execute(Action::idle);
        loading->activatingScene = false;
        load->progress = c.progress;
        Frames(1);
        EXPECT_EQ(label->text, LocalizationManager::GetText("LOADING") + c.percent);
        EXPECT_EQ(Fader().action, c.fadesOut ? Action::fadeOut : Action::idle);
        EXPECT_EQ(loading->activatingScene, c.fadesOut);
    }
    EXPECT_EQ(LocalizationManager::GetText("LOADING") + "45%", "LOADING 45%");
}

TEST_F(LoadingProgressTest, TheFinalFadeOutIsAskedForOnceAndItsEndReleasesTheSwitch) {
    load->progress = 0.9f;
    Frames(1);
    ASSERT_EQ(Fader().action, Action::fadeOut);
    ScreenFader::Execute(Action::idle);
    Frames(10);
    EXPECT_EQ(Fader().action, Action::idle);
    EXPECT_FALSE(load->allowSceneActivation);

    loading->OnFadeOutFinised();
    EXPECT_FALSE(loading->activatingScene);
    EXPECT_TRUE(load->allowSceneActivation);
}

TEST_F(LoadingProgressTest, AFailedLoadIsLoggedAndTheLoadingSceneStays) {
    load->sceneName = "NoSuchScene";
    load->failed = true;
    Frames(3);
    EXPECT_TRUE(platform::Log::Contains("NoSuchScene"));
    EXPECT_EQ(loading->async, nullptr);
    EXPECT_EQ(Fader().action, Action::idle);
    EXPECT_EQ(SceneName(), "LoadScene");
}

// A run that starts at the splash, before any whole-run object exists.
class SceneWalkTest : public FlowFixture {
protected:
    void SetUp() override {}
    void TearDown() override { platform::Device::SetKeepAwake(false); }
    // Runs until the named scene is in and has faded in.
    void ArriveAt(const std::string& scene) {
        ASSERT_GT(FramesUntil([&] { return SceneName() == scene; }), 0) << scene;
        ASSERT_GT(FramesUntil([&] {
                      return Fader().action == Action::idle && !Fader().imageFader->Enabled();
                  }),
                  0)
            << scene;
    }
};

TEST_F(SceneWalkTest, FromTheSplashThroughTheStoreAndWorkshopToTheRoad) {
    ASSERT_TRUE(runtime.LoadSceneNow("Splash"));
    ASSERT_TRUE(ScreenFader::instance);
    EXPECT_TRUE(LocalizationManager::instance);
    EXPECT_NE(runtime.FindComponentByTypeName("ListOfTruckInfo"), nullptr);
    ScreenFader* fader = ScreenFader::instance.Get();
    Frames(1);
    EXPECT_TRUE(platform::Device::State().keepAwake);

    // Two seconds of game time at 1.2 is 100 frames.
    Frames(98);
    EXPECT_EQ(Fader().action, Action::idle);
    EXPECT_GT(FramesUntil([&] { return Fader().action == Action::fadeOut; }, 3), 0);
    EXPECT_EQ(SceneName(), "Splash");

    ArriveAt("TruckStore");
    EXPECT_EQ(runtime.FindByPath("/Canvas/TopBar/TextTitle")->GetComponent<platform::Text>()->text,
              LocalizationManager::GetText("TITLE_TRUCK_STORE"));
    // A new player owns no truck: the first one is bought before it can be selected.
    ASSERT_TRUE(Click("/Canvas/ButtonBuy"));
    ASSERT_TRUE(Click("/Canvas/ButtonSelect"));
    ArriveAt("WorkShop");
    ASSERT_TRUE(Click("/Canvas/Menus/PanelWorkshopMenu/ButtonDrive"));
    Frames(1);
    ASSERT_TRUE(Click("/Canvas/PanelSelectMission/Card/ButtonSelect"));
    ArriveAt("GameScene");

    EXPECT_EQ(ScreenFader::instance.Get(), fader);
    EXPECT_EQ(runtime.FindObjectsOfType<ScreenFader>().size(), 1u);
    EXPECT_EQ(runtime.FindObjectsOfType<LocalizationManager>().size(), 1u);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
}

TEST_F(SceneWalkTest, ButtonsCannotBePressedWhileTheScreenIsBlack) {
    ASSERT_TRUE(runtime.LoadSceneNow("Splash"));
    UserProfile::GetInstance().lastSelectedVehicle = VehicleType::pelkan;
    LoadScene::OpenScene(Constants::SCENE_WORK_SHOP, true);
    ASSERT_GT(FramesUntil([&] { return SceneName() == "WorkShop"; }), 0);
    constexpr const char* kBack = "/Canvas/Menus/PanelWorkshopMenu/ButtonBack";
    EXPECT_FALSE(Click(kBack));
    ArriveAt("WorkShop");
    ASSERT_TRUE(Click(kBack));
    EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME), "TruckStore");
    ArriveAt("TruckStore");
}

}  // namespace
}  // namespace game::test
