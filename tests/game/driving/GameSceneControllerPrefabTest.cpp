// The driving scene's controller prefab: it loads, every scene reference of the controller
// is wired, and the HUD's buttons reach its handlers through a tap.
#include <gtest/gtest.h>

#include <string>

#include "DrivingSceneFixture.h"
#include "game/cockpit/VehicleCameraController.h"
#include "game/core/Constants.h"
#include "game/ui/BlinkColor.h"
#include "game/ui/CameraScreenShot.h"
#include "game/ui/LoadScene.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ScreenFader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

// Loads the shipped controller prefab into an empty drive and works it the way a player would, by
// tapping widgets found by their path. SetUp brings the scene to the point where the opening fade
// is over; a test then taps or calls the controller, runs a frame and looks at panels, time scale,
// volume and preferences. Handlers are called directly only to reach a state that would otherwise
// take driving, such as a ticket or a finished job. The paths are part of the contract: moving a
// widget in the prefab breaks the tests that name it.
class GameSceneControllerPrefabTest : public DrivingSceneFixture {
protected:
    void SetUp() override {
        ui = &platform::UiSystem::Of(runtime);
        root = runtime.Instantiate("Scenes/GameSceneController");
        ASSERT_NE(root, nullptr);
        Frames(1);
        // The opening fade has to finish before the first tap. A fatal failure in SetUp keeps
        // GoogleTest from running the test body, so the tests can rely on root being there.
        ASSERT_TRUE(FadeToEnd());
    }
    // A path that does not exist is reported by name and then counts as a failed tap, so the
    // caller's ASSERT_TRUE ends the test with a useful message.
    bool Tap(const char* path) {
        platform::SceneObject* widget = root->Find(path);
        if (!widget) ADD_FAILURE() << "no widget " << path;
        return widget && ui->Click(*widget);
    }
    // Reads the object's own switch, not whether its parents are on. The path must exist, as the
    // result of the search is used directly.
    bool ShownAt(const char* path) const { return root->Find(path)->ActiveSelf(); }

    platform::UiSystem* ui = nullptr;
    platform::SceneObject* root = nullptr;
};

TEST_F(GameSceneControllerPrefabTest, EverySceneReferenceIsWired) {
    GameController* game = GameController::Instance.Get();
    ASSERT_NE(game, nullptr);
    const platform::TypeInfo* type = platform::TypeRegistry::Instance().Find("GameController");
    ASSERT_NE(type, nullptr);
    // The fields come from the registered type, not from a list kept here, so a reference added to
    // the controller later is checked without touching this test.
    for (const platform::FieldInfo& field : type->fields) {
        // Filled while driving, not by the scene.
        if (!field.isReference || field.isStatic || field.name == "currentWaypoint") continue;
        EXPECT_NE(field.target(game, 0), nullptr) << field.name;
    }
    EXPECT_NE(GameController::GetVehicle(), nullptr) << "the truck is placed even without jobs";
}

TEST_F(GameSceneControllerPrefabTest, TheDriveStartsInTheCabOfTheTruckPlaced) {
    const VehicleCameraController* rig = GameController::Instance->vehicleCameraController.Get();
    ASSERT_NE(rig, nullptr);
    // The prefab cannot know the truck, which is placed only at the start; the controller has to
    // hand it to the camera rig.
    EXPECT_EQ(rig->vehicle.Get(), GameController::GetVehicle());
    EXPECT_EQ(rig->cameraType, VehicleCameraType::first_person);
}

TEST_F(GameSceneControllerPrefabTest, LabelsAreLocalisedAndTheVersionShows) {
    auto* title =
        root->Find("CanvasHud/PanelHud/ButtonJobList/Label")->GetComponent<platform::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(root->Find("CanvasHud/PanelHud/ButtonJobList/Label")->GetComponent<Localization>(),
              nullptr);
    // Compared with the lookup rather than a fixed text, so the test holds in whichever language
    // is active.
    EXPECT_EQ(title->text, LocalizationManager::GetText("JOB_LIST"));
    auto* version =
        root->Find("CanvasHud/PanelHud/TextGameVersion")->GetComponent<platform::Text>();
    // Searching backwards from position 0 can only match at the very beginning, which makes this a
    // test for the prefix.
    EXPECT_EQ(version->text.rfind("v ", 0), 0u) << version->text;
}

TEST_F(GameSceneControllerPrefabTest, TappingTheJobListButtonsOpensAndClosesTheList) {
    ASSERT_TRUE(Tap("CanvasHud/PanelHud/ButtonJobList"));
    Frames(1);
    EXPECT_TRUE(ShownAt("CanvasHud/PanelJobList"));
    EXPECT_FALSE(ShownAt("CanvasHud/PanelHud"));
    // Zero is the pause: the game stands still while the list is open, and closing it has to bring
    // back 1.2.
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);

    ASSERT_TRUE(Tap("CanvasHud/PanelJobList/ButtonClose"));
    Frames(1);
    EXPECT_FALSE(ShownAt("CanvasHud/PanelJobList"));
    EXPECT_TRUE(ShownAt("CanvasHud/PanelHud"));
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.2f);
}

TEST_F(GameSceneControllerPrefabTest, TheSummarysNextJobButtonLeavesForTheWorkshop) {
    GameController::Instance->ShowPanelJobCompleted();
    // Set after the summary opens, so a volume of 1 below can only come from the button.
    platform::AudioSettings::volume = 0.3f;
    ASSERT_TRUE(Tap("CanvasHud/PanelJobCompleted/ButtonNextJob"));
    Frames(1);
    EXPECT_FALSE(ShownAt("CanvasHud/PanelJobCompleted"));
    EXPECT_TRUE(ShownAt("CanvasHud/PanelHud"));
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.2f);
    EXPECT_FLOAT_EQ(platform::AudioSettings::volume, 1.0f);
    // The change of scene is checked at its first step: the workshop is stored as the next scene
    // and the screen has begun to fade out. The test does not wait for the scene itself.
    EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME),
              Constants::SCENE_WORK_SHOP);
    EXPECT_EQ(ScreenFader::instance->action, ScreenFader::Action::fadeOut);
}

TEST_F(GameSceneControllerPrefabTest, TappingRefuelOpensThePump) {
    GameController::Instance->ShowRefuelDialog(true);
    ASSERT_TRUE(Tap("CanvasHud/PanelHud/ButtonRefuel"));
    Frames(1);
    EXPECT_TRUE(ShownAt("CanvasHud/PanelGasPump"));
    EXPECT_FALSE(ShownAt("CanvasHud/PanelHud/ButtonRefuel"));
}

// The ticket's photo is taken small: at the default size it cost 160-210 ms and was thrown away.
TEST_F(GameSceneControllerPrefabTest, ATicketTakesASmallPhotoAndTheCloseButtonResumes) {
    auto* shot = runtime.FindObjectOfType<CameraScreenShot>();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->currentCamera.Get(), nullptr);
    EXPECT_FALSE(shot->currentCamera->Enabled());
    // The bound is on the number of pixels, 336,600 at most, so the photo's proportions may change
    // as long as its cost does not grow.
    EXPECT_LE(shot->resWidth * shot->resHeight, 510 * 660);

    // Giving the ticket directly skips the 15 s of speeding that would normally lead to it.
    GameController::Instance->GiveSpeedingTicket();
    Frames(1);
    // The photo camera is off before and after the ticket, so it does not go on drawing the scene
    // every frame.
    EXPECT_FALSE(shot->currentCamera->Enabled());
    const auto* panel = GameController::Instance->panelSpeedingTicketController.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasPhoto());
    // The alert is itself the button: tapping it opens the ticket, and closing the ticket resumes
    // the drive.
    ASSERT_TRUE(Tap("CanvasHud/PanelHud/PanelOverSpeedAlert"));
    Frames(1);
    EXPECT_TRUE(ShownAt("CanvasHud/PanelSpeedingTicket"));
    ASSERT_TRUE(Tap("CanvasHud/PanelSpeedingTicket/TicketCard/ButtonClose"));
    Frames(1);
    EXPECT_FALSE(ShownAt("CanvasHud/PanelSpeedingTicket"));
    EXPECT_TRUE(ShownAt("CanvasHud/PanelHud"));
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.2f);
}

// The alert's warning mark pulses red and white for as long as the alert is up.
TEST_F(GameSceneControllerPrefabTest, TheSpeedingAlertsIconPulsesRedAndWhite) {
    platform::SceneObject* icon = root->Find("CanvasHud/PanelHud/PanelOverSpeedAlert/Icon");
    ASSERT_NE(icon, nullptr);
    const auto* image = icon->GetComponent<platform::Image>();
    ASSERT_NE(image, nullptr);
    GameController::Instance->GiveSpeedingTicket();
    bool white = false, red = false;
    // 90 frames are 1.5 s at 60 Hz. The colours are collected over all of them because the pulse
    // may be at any point on a given frame; each has to be seen at least once.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        white = white || BlinkColor::SameColor(image->color, platform::Color{1, 1, 1, 1});
        red = red || (image->color.r > 0.9f && image->color.g < 0.5f && image->color.b < 0.5f);
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace game
