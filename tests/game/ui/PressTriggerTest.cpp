// The press-down trigger and its keyboard shortcut: a finger landing, not lifting, runs the
// callback, and a key runs it once per press however long it is held.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/ui/CustomEventTrigger.h"
#include "game/ui/CustomKeyboardEventTrigger.h"

namespace game::test {
namespace {

using platform::PointerPhase;

// The point where the tests press the button. The point {50, 50} used for a miss lies outside it.
constexpr platform::Vec2 kCentre{640.0f, 360.0f};

class PressTriggerTest : public WidgetFixture {
protected:
    PressTriggerTest() {
        platform::SceneObject& button = MakeElement("ButtonDirectionalLightLeft");
        // The trigger and the shortcut sit on the same object because the shortcut looks for its
        // trigger there. The counter therefore adds up touches from both the pointer and the key.
        trigger = &button.AddComponent<CustomEventTrigger>();
        trigger->onTouchDown = [this] { ++touches; };
        shortcut = &button.AddComponent<CustomKeyboardEventTrigger>();
        shortcut->keycode = "Q";
        Frame();
    }

    CustomEventTrigger* trigger = nullptr;
    CustomKeyboardEventTrigger* shortcut = nullptr;
    int touches = 0;
};

TEST_F(PressTriggerTest, FiresWhenThePointerGoesDownNotUp) {
    Pointer(PointerPhase::Down, kCentre);
    EXPECT_EQ(touches, 1);
    Frame(10);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(touches, 1) << "the release (and its click) must not fire again";
}

TEST_F(PressTriggerTest, PointerElsewhereDoesNothing) {
    Pointer(PointerPhase::Down, {50.0f, 50.0f});
    Pointer(PointerPhase::Up, {50.0f, 50.0f});
    EXPECT_EQ(touches, 0);
}

TEST_F(PressTriggerTest, WithoutACallbackAPressIsHarmless) {
    // Both ways in lead to the same empty callback, so the pointer and the key each have to cope
    // with it.
    trigger->onTouchDown = nullptr;
    Pointer(PointerPhase::Down, kCentre);
    Key("Q", true);
    Frame();
    EXPECT_EQ(touches, 0);
}

TEST_F(PressTriggerTest, KeyRunsTheTriggerOncePerPress) {
    struct Step {
        bool down;
        int frames;
        int touchesAfter;
    };
    // The last number is a running total. Holding for 30 frames adds one touch, the release adds
    // none, and the second press brings the total to 2, so a touch comes from the key going down
    // and not from its being down.
    const Step steps[] = {
        {true, 30, 1},  // held half a second: one touch
        {false, 5, 1},  // let go
        {true, 1, 2},   // pressed again
        {false, 1, 2},
    };
    for (const Step& s : steps) {
        Key("Q", s.down);
        // A key is noticed when a frame runs, so each step needs at least one frame before its
        // count is checked.
        Frame(s.frames);
        EXPECT_EQ(touches, s.touchesAfter) << (s.down ? "down" : "up") << " for " << s.frames;
    }
}

TEST_F(PressTriggerTest, OtherKeysDoNothing) {
    Key("E", true);
    Frame(3);
    EXPECT_EQ(touches, 0);
}

TEST_F(PressTriggerTest, SceneFilesPlaceTheShortcutWithItsKey) {
    ASSERT_TRUE(LoadSceneText(R"({"objects": [{"name": "ButtonHazard", "components": [
        {"type": "CustomEventTrigger"},
        {"type": "CustomKeyboardEventTrigger", "fields": {"keycode": "H"}}]}]})"));
    Frame();
    platform::SceneObject* button = runtime->FindByName("ButtonHazard");
    ASSERT_NE(button, nullptr);
    auto* loaded = button->GetComponent<CustomEventTrigger>();
    // A scene file can set the key but not a callback, so code must attach it. It may do so after
    // the first frame, because the callback is looked up when the press comes.
    loaded->onTouchDown = [this] { ++touches; };
    EXPECT_EQ(button->GetComponent<CustomKeyboardEventTrigger>()->keycode, "H");
    Key("H", true);
    Frame();
    EXPECT_EQ(touches, 1) << "the shortcut finds the trigger on its own object";
}

}  // namespace
}  // namespace game::test
