// The first-visit tutorial: its steps and labels, next and skip, the controls it hides and
// reveals, the fade-in, the stored completion mark (across a reopened store) and the spotlight.
#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixture.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/TruckStoreTutorial.h"
#include "game/ui/TutorialSpotlight.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace game {
namespace {

using platform::SceneObject;

// Drives TruckStoreTutorial through its buttons and the frame clock, and reads the outcome from
// the labels, the controls and the settings store. The fixture supplies the texts and three
// controls; Make assembles a tutorial around them and starts it by activating its object, so the
// heldOff flag, the store and the texts have to be in place before Make is called. The last test
// needs no tutorial: it hands a control to TutorialSpotlight and checks the rectangles of the
// pieces around it.
class TutorialTest : public test::WidgetFixture {
protected:
    TutorialTest() {
        // The flag is static and outlives a test. It has to be false before Make, because a
        // tutorial made while it is set never comes on screen.
        TruckStoreTutorial::heldOff = false;
        runtime->SetSettings(&store);
        auto& texts = runtime->CreateObject("Localization").AddComponent<LocalizationManager>();
        texts.listOfTextNod.list = {
            {"STEP_0", "Welcome"}, {"STEP_1", "Browse"}, {"STEP_2", "Buy"},
            {"NEXT", "Next"},      {"DONE", "Done"},
        };
        // Controls with a group fade; one without is switched off and on instead.
        for (int i = 0; i < 3; ++i) {
            SceneObject& control = MakeElement("Control" + std::to_string(i));
            if (i != 1) control.AddComponent<platform::CanvasGroup>();
            controls.push_back(&control);
        }
    }
    // Sets the shared flag again, so a test of another fixture in the same process starts with
    // tutorials held off.
    ~TutorialTest() override { TruckStoreTutorial::heldOff = true; }

    // A tutorial over the controls, switched on as its scene would switch it on.
    TruckStoreTutorial& Make(TutorialType type, std::vector<const char*> keys) {
        SceneObject& object = runtime->CreateObject("Tutorial");
        // Inactive while it is put together, so that the tutorial is not switched on before its
        // fields are filled; SetActive(true) at the end starts it.
        object.SetActive(false);
        object.AddComponent<platform::Canvas>().sortingOrder = 50;
        auto& tutorial = object.AddComponent<TruckStoreTutorial>();
        tutorial.tutorialType = type;
        tutorial.localCanvas = object.GetComponent<platform::Canvas>();
        tutorial.canvasGroup = &object.AddComponent<platform::CanvasGroup>();
        // Steps take the controls in turn: with four keys the fourth step gets control 0 again, as
        // 3 % 3 is 0.
        for (std::size_t i = 0; i < keys.size(); ++i)
            tutorial.arrayOfTutorialElements.push_back({keys[i], controls[i % controls.size()]});
        tutorial.textTutorial = &object.CreateChild("Text").AddComponent<platform::Text>();
        tutorial.buttonSkip = &object.CreateChild("Skip").AddComponent<platform::Button>();
        SceneObject& next = object.CreateChild("Next");
        tutorial.buttonNext = &next.AddComponent<platform::Button>();
        tutorial.textButtonNext = &next.CreateChild("Label").AddComponent<platform::Text>();
        object.SetActive(true);
        return tutorial;
    }
    // Covers both ways of hiding: the active state for a control without a group, the alpha for
    // one with it. Alpha has to be exactly 1, so a half-faded control does not count as shown.
    bool Shown(int control) const {
        SceneObject& c = *controls[static_cast<std::size_t>(control)];
        auto* group = c.GetComponent<platform::CanvasGroup>();
        return c.ActiveSelf() && (!group || group->alpha == 1.0f);
    }
    // An inactive object and a disabled canvas on an active object both count as off screen.
    static bool OnScreen(const TruckStoreTutorial& t) {
        return t.Owner().ActiveInHierarchy() && t.localCanvas->Enabled();
    }
    static std::string Label(const platform::Ref<platform::Text>& text) { return text->text; }

    platform::MemorySettingsStore store;
    std::vector<SceneObject*> controls;
};

TEST_F(TutorialTest, NextWalksTheStepsRevealingEachControlAndTheLastOneFinishes) {
    TruckStoreTutorial& t = Make(TutorialType::truck_store, {"STEP_0", "STEP_1", "STEP_2"});
    EXPECT_TRUE(OnScreen(t));
    EXPECT_EQ(Label(t.textTutorial), "Welcome");
    EXPECT_EQ(Label(t.textButtonNext), "Next");
    // The controls of later steps are hidden from the start too, not just the one of the current
    // step.
    EXPECT_FALSE(Shown(0) || Shown(1) || Shown(2));

    t.buttonNext->Press();
    EXPECT_EQ(Label(t.textTutorial), "Browse");
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0)) << "the first step's control waits for the end";
    EXPECT_TRUE(t.buttonSkip->Owner().ActiveSelf());

    t.buttonNext->Press();
    EXPECT_EQ(Label(t.textTutorial), "Buy");
    EXPECT_EQ(Label(t.textButtonNext), "Done");
    EXPECT_FALSE(t.buttonSkip->Owner().ActiveSelf());
    EXPECT_TRUE(Shown(1) && Shown(2));
    // Reaching the last step stores nothing yet; the mark is written by the press on Done that
    // follows.
    EXPECT_FALSE(TruckStoreTutorial::IsDone(TutorialType::truck_store));

    t.buttonNext->Press();
    EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_EQ(store.GetInt("truck_store"), 1);
    EXPECT_FALSE(t.Owner().ActiveSelf());
}

TEST_F(TutorialTest, AOneStepTutorialOffersOnlyDoneAndEndsOnTheFirstPress) {
    TruckStoreTutorial& t = Make(TutorialType::garage, {"STEP_0"});
    EXPECT_EQ(Label(t.textButtonNext), "Done");
    EXPECT_FALSE(t.buttonSkip->Owner().ActiveSelf());
    t.buttonNext->Press();
    EXPECT_EQ(store.GetInt("garage"), 1);
    EXPECT_FALSE(t.Owner().ActiveSelf());
}

TEST_F(TutorialTest, SkipAtAnyStepRevealsEveryControlAndMarksOnlyThisTutorialDone) {
    // Skips from the first, second and third step. The fourth key keeps the third step from being
    // the last one, where the skip button is hidden.
    for (int nexts = 0; nexts < 3; ++nexts) {
        // Removes the mark of the previous round; with it still stored, the next tutorial would
        // not show and there would be nothing to skip.
        store.DeleteAll();
        TruckStoreTutorial& t = Make(TutorialType::game_scene, {"STEP_0", "STEP_1", "STEP_2", "X"});
        for (int i = 0; i < nexts; ++i) t.buttonNext->Press();
        t.buttonSkip->Press();
        EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2)) << nexts << " nexts";
        EXPECT_EQ(store.GetInt("game_scene"), 1) << nexts;
        EXPECT_FALSE(store.HasKey("truck_store") || store.HasKey("garage")) << nexts;
        EXPECT_FALSE(t.Owner().ActiveSelf()) << nexts;
    }
}

TEST_F(TutorialTest, AMissingTextShowsItsKeyMarked) {
    TruckStoreTutorial& t = Make(TutorialType::truck_store, {"NO_SUCH_STEP", "STEP_1"});
    EXPECT_EQ(Label(t.textTutorial), "#NO_SUCH_STEP#");
}

TEST_F(TutorialTest, TheOverlayWaitsTwoGameSecondsThenFadesIn) {
    TruckStoreTutorial& t = Make(TutorialType::truck_store, {"STEP_0", "STEP_1"});
    Frame(110);  // 1.83 s
    EXPECT_EQ(t.canvasGroup->alpha, 0.0f);
    // 130 frames in all, about 2.17 s: past the wait and partway through the fade.
    Frame(20);
    EXPECT_GT(t.canvasGroup->alpha, 0.0f);
    EXPECT_LT(t.canvasGroup->alpha, 1.0f);
    // 190 frames in all, about 3.17 s: the fade has ended.
    Frame(60);
    EXPECT_EQ(t.canvasGroup->alpha, 1.0f);
}

TEST_F(TutorialTest, HeldOffItShowsNothingHidesNothingAndMarksNothing) {
    TruckStoreTutorial::heldOff = true;
    TruckStoreTutorial& t = Make(TutorialType::truck_store, {"STEP_0", "STEP_1"});
    EXPECT_FALSE(OnScreen(t));
    EXPECT_FALSE(t.HoldsTheKeys());
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_FALSE(store.HasKey("truck_store"));
}

TEST_F(TutorialTest, TheKeysStayWithItForTheFrameItClosesIn) {
    TruckStoreTutorial& t = Make(TutorialType::truck_store, {"STEP_0"});
    EXPECT_TRUE(t.HoldsTheKeys());
    t.buttonNext->Press();
    // The press has already closed the tutorial, but it goes on claiming the keys until a frame
    // has passed, so other key handlers must not expect them back within the closing frame.
    EXPECT_TRUE(t.HoldsTheKeys());
    Frame();
    EXPECT_FALSE(t.HoldsTheKeys());
}

TEST_F(TutorialTest, TheDrivingTutorialsThirdStepShowsTheSceneObjectNamedGps) {
    // Has to exist before Make: the next check finds it hidden without a frame having run, so it
    // is looked up while the tutorial is being switched on.
    SceneObject& gps = MakeElement("GPS");
    TruckStoreTutorial& t = Make(TutorialType::game_scene, {"STEP_0", "STEP_1", "STEP_2"});
    EXPECT_FALSE(gps.ActiveSelf());
    // Control 2 is the element given for the third step, yet it is never hidden, since the object
    // named GPS is used instead.
    EXPECT_TRUE(Shown(2)) << "the named object takes the step's place";
    t.buttonNext->Press();
    t.buttonNext->Press();
    EXPECT_TRUE(gps.ActiveSelf());
}

TEST_F(TutorialTest, ADoneTutorialNeverShowsAgainAfterTheStoreIsReopened) {
    // Declared before both stores, so it is destroyed after them and the folder outlives the open
    // database.
    platform::testing::TemporaryFolder folder;
    const auto file = folder.Path() / "settings.db";
    {
        platform::SqliteSettingsStore disk(file);
        runtime->SetSettings(&disk);
        Make(TutorialType::truck_store, {"STEP_0", "STEP_1"}).buttonSkip->Press();
        // The store dies at the closing brace; the runtime must let go of the pointer first.
        runtime->SetSettings(nullptr);
    }
    platform::SqliteSettingsStore reopened(file);
    runtime->SetSettings(&reopened);
    TruckStoreTutorial& again = Make(TutorialType::truck_store, {"STEP_0", "STEP_1"});
    EXPECT_FALSE(OnScreen(again));
    // The controls of a finished tutorial must stay visible, as no step would come to reveal them.
    EXPECT_TRUE(Shown(0) && Shown(1));
    TruckStoreTutorial& garage = Make(TutorialType::garage, {"STEP_0", "STEP_1"});
    EXPECT_TRUE(OnScreen(garage)) << "each tutorial has its own mark";
    // The reopened store is a local that goes away before the fixture's runtime does, so the
    // runtime is pointed back at the fixture's own store.
    runtime->SetSettings(&store);
}

// The spotlight leaves a hole around the control, padded, and puts the card in the other half.
TEST_F(TutorialTest, TheSpotlightCutsAHoleAroundTheControlAndKeepsTheCardClear) {
    SceneObject& overlay = canvas->CreateChild("Overlay");
    auto& area = overlay.AddComponent<platform::RectTransform>();
    // Stretched over the whole 1280x720 canvas, so the pieces are laid out in screen units counted
    // from the lower left corner.
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    auto& light = overlay.AddComponent<TutorialSpotlight>();
    auto piece = [&](const char* name) {
        return &overlay.CreateChild(name).AddComponent<platform::RectTransform>();
    };
    light.shadeTop = piece("Top");
    light.shadeBottom = piece("Bottom");
    light.shadeLeft = piece("Left");
    light.shadeRight = piece("Right");
    light.frame = piece("Frame");
    light.card = piece("Card");
    light.card->sizeDelta = {600, 200};
    struct Case {
        platform::Vec2 at;  // the control's centre offset from the screen's
        float cardBottom;
    };
    // The card goes to the half of the screen without the control, 24 units from the edge. At (0,
    // -250) the control's centre is at y = 110, so the card is at the top with its bottom at 720 -
    // 24 - 200 = 496. At (300, 200) the centre is at y = 560 and the card's bottom is at 24.
    for (const Case& c : {Case{{0, -250}, 720 - 24 - 200}, Case{{300, 200}, 24}}) {
        controls[0]->GetComponent<platform::RectTransform>()->anchoredPosition = c.at;
        light.Focus(controls[0]);
        // The control is 200 x 100 around (640, 360) + at; the padding is 10.
        const platform::Vec2 lo = platform::Vec2(640 - 110, 360 - 60) + c.at;
        // In the first case lo is (530, 50) and the hole is 220 x 120, the control plus 10 on each
        // side. The bottom shade fills everything below y = 50, the top one starts at 170, and the
        // side ones fill the band between them, left of x = 530 and from x = 750 on.
        EXPECT_EQ(light.shadeBottom->sizeDelta, platform::Vec2(1280, lo.y));
        EXPECT_EQ(light.shadeTop->anchoredPosition, platform::Vec2(0, lo.y + 120));
        EXPECT_EQ(light.shadeLeft->sizeDelta, platform::Vec2(lo.x, 120));
        EXPECT_EQ(light.shadeRight->anchoredPosition, platform::Vec2(lo.x + 220, lo.y));
        EXPECT_EQ(light.frame->sizeDelta, platform::Vec2(220, 120));
        EXPECT_EQ(light.card->anchoredPosition.y, c.cardBottom);
    }
    // Without a control there is no hole: the bottom shade alone covers the screen, the top one
    // shrinks to nothing and the frame is switched off.
    light.Focus(nullptr);
    EXPECT_EQ(light.shadeBottom->sizeDelta, platform::Vec2(1280, 720));
    EXPECT_EQ(light.shadeTop->sizeDelta, platform::Vec2(0, 0));
    EXPECT_FALSE(light.frame->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game
