// The held look of a control: each way of holding it darkens and sinks the face, and letting
// go (or the control going away) brings it back.
#include "game/cockpit/PressedLook.h"

#include <gtest/gtest.h>

#include "CockpitFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game::test {
namespace {

using platform::PointerPhase;
using platform::Vec2;

// Holds a button by key, gamepad, trigger or finger and checks that its face takes the held tint
// and drops by kSink, then returns exactly to its resting place. The tests also hide the control,
// while it is held and before it has had a frame, because either could leave the face displaced.
// The point lies on the fixture's button.
constexpr Vec2 kButtonAt{640.0f, 360.0f};
// Not zero, so a face put back at the origin instead of its own place would fail.
constexpr Vec2 kFaceAt{0.0f, 4.0f};

class PressedLookTest : public CockpitFixture {
protected:
    PressedLookTest() {
        platform::SceneObject& button = MakeRect("ButtonHazard", {0, 0}, {100, 80});
        button.AddComponent<platform::Image>();
        platform::SceneObject& faceObject = button.CreateChild("Face");
        faceRect = &faceObject.AddComponent<platform::RectTransform>();
        faceRect->anchoredPosition = kFaceAt;
        face = &faceObject.AddComponent<platform::Image>();
        // Lets a pointer reach the button's own image, which the face lies over.
        face->raycastTarget = false;
        look = &button.AddComponent<PressedLook>();
        look->face = face;
        look->keys = {"H", "GamepadY"};
        look->axis = "GamepadRightTrigger";
        Frame();
    }

    void ExpectReleased() {
        EXPECT_FALSE(look->held);
        EXPECT_EQ(face->tint, PressedLook::kReleasedTint);
        EXPECT_EQ(faceRect->anchoredPosition, kFaceAt);
    }

    void ExpectHeld() {
        EXPECT_TRUE(look->held);
        EXPECT_EQ(face->tint, PressedLook::kHeldTint);
        // One sink below the resting place, however many frames the hold has lasted.
        EXPECT_EQ(faceRect->anchoredPosition, (kFaceAt - Vec2(0.0f, PressedLook::kSink)));
    }

    PressedLook* look = nullptr;
    platform::Image* face = nullptr;
    platform::RectTransform* faceRect = nullptr;
};

TEST_F(PressedLookTest, EveryWayOfHoldingShowsAndReleasingRestores) {
    struct Case {
        const char* what;
        // Plain function pointers, which the lambdas convert to because they capture nothing.
        void (*hold)(platform::Runtime&);
        void (*release)(platform::Runtime&);
    };
    const Case cases[] = {
        {"key", [](platform::Runtime& r) { r.InputNow().PressKey("H"); },
         [](platform::Runtime& r) { r.InputNow().ReleaseKey("H"); }},
        {"gamepad button", [](platform::Runtime& r) { r.InputNow().PressKey("GamepadY"); },
         [](platform::Runtime& r) { r.InputNow().ReleaseKey("GamepadY"); }},
        {"trigger", [](platform::Runtime& r) { r.InputNow().axes["GamepadRightTrigger"] = 0.8f; },
         [](platform::Runtime& r) { r.InputNow().axes["GamepadRightTrigger"] = 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(*runtime);
        // Three frames, so a sink added anew each frame would show.
        Frame(3);
        ExpectHeld();
        c.release(*runtime);
        Frame();
        ExpectReleased();
    }
}

TEST_F(PressedLookTest, AFingerHoldsItUntilItLifts) {
    Pointer(PointerPhase::Down, kButtonAt);
    Frame(10);
    ExpectHeld();
    Pointer(PointerPhase::Up, kButtonAt);
    Frame();
    ExpectReleased();
}

TEST_F(PressedLookTest, ATriggerBarelyTouchedIsNoPress) {
    // Below the level that counts as a press; the 0.8 used above is over it.
    runtime->InputNow().axes["GamepadRightTrigger"] = 0.2f;
    Frame();
    ExpectReleased();
}

TEST_F(PressedLookTest, HiddenWhileHeldComesBackReleased) {
    Pointer(PointerPhase::Down, kButtonAt);
    Frame();
    look->Owner().SetActive(false);
    // The finger never lifts: hiding has to release the look at once, and showing the button again
    // must not bring the hold back.
    ExpectReleased();
    look->Owner().SetActive(true);
    Frame();
    ExpectReleased();
}

// A control the HUD hides before its first frame (the cabin view's pedals) keeps its face where
// the layout put it.
TEST_F(PressedLookTest, HiddenBeforeItsFirstFrameTheFaceStaysInPlace) {
    platform::SceneObject& button = MakeRect("ButtonBrake", {200, 0}, {100, 80});
    platform::SceneObject& faceObject = button.CreateChild("Face");
    auto& rect = faceObject.AddComponent<platform::RectTransform>();
    rect.anchoredPosition = kFaceAt;
    auto& brake = button.AddComponent<PressedLook>();
    brake.face = &faceObject.AddComponent<platform::Image>();
    // No frame has run for this control yet, so a resting place may not have been noted; putting
    // back a default one would move the face to zero.
    button.SetActive(false);
    EXPECT_EQ(rect.anchoredPosition, kFaceAt);
    button.SetActive(true);
    Frame();
    EXPECT_EQ(rect.anchoredPosition, kFaceAt);
    runtime->InputNow().PressKey("H");
    brake.keys = {"H"};
    Frame();
    // The press shows that the resting place is known by now: the face goes down by kSink from it,
    // then back.
    EXPECT_EQ(rect.anchoredPosition, (kFaceAt - Vec2(0.0f, PressedLook::kSink)));
    runtime->InputNow().ReleaseKey("H");
    Frame();
    EXPECT_EQ(rect.anchoredPosition, kFaceAt);
}

}  // namespace
}  // namespace game::test
