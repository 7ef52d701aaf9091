// Hit-testing and pointer dispatch: what is on top takes the press, presses stay with the
// object they went down on, and the console's taps behave like a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"

namespace platform::test {
namespace {

// Builds overlapping widgets, queues pointer events at chosen points and runs a frame, then looks
// at what the listeners recorded. Buttons add to the two click counters, while triggers append to
// one shared log, so the order of events across several objects can be compared as well. At
// 1280x720 one canvas unit is one pixel and a widget at position {0, 0} is centred on (640, 360),
// so the points in the tests can be worked out from the widget offsets.
class PointerDispatchTest : public UiFixture {
protected:
    // An image with an EventTrigger that writes each event it gets into `log` as "Name:kind".
    EventTrigger& MakeTrigger(SceneObject& parent, const std::string& name, Vec2 position,
                              Vec2 size) {
        // The image makes the object something a pointer can hit; the trigger on the same object
        // then receives the event.
        Image& image = MakeImage(parent, name, position, size);
        auto& trigger = image.Owner().AddComponent<EventTrigger>();
        // A factory for listeners. The name is captured by value because the listeners outlive
        // this call, and `kind` may stay a pointer because each one passed is a string literal.
        auto record = [this, name](const char* kind) {
            return [this, name, kind](PointerEventData e) {
                log.push_back(name + ":" + kind);
                // Overwritten by each event from any trigger, so a test sees just the last one
                // delivered.
                lastEvent = e;
            };
        };
        trigger.onPointerDown.AddListener(record("down"));
        trigger.onDrag.AddListener(record("drag"));
        trigger.onEndDrag.AddListener(record("end"));
        trigger.onPointerUp.AddListener(record("up"));
        return trigger;
    }

    std::vector<std::string> log;
    PointerEventData lastEvent;
    int clicks = 0;
    int coverClicks = 0;
};

// The button spans x 540 to 740 and the cover 640 to 740. The tap at 680 hits the cover, which has
// no handler on itself or its parent, and the press is not passed to the sibling below.
TEST_F(PointerDispatchTest, AButtonCoveredByALaterSiblingDoesNotGetTheClick) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Button", {0, 0}, {200, 100}, clicks);
    MakeImage(canvas, "Cover", {50, 0}, {100, 100});  // covers the right half
    Tap({680, 360});
    EXPECT_EQ(clicks, 0);
    Tap({560, 360});
    EXPECT_EQ(clicks, 1);
}

// The label is what gets hit. It handles nothing itself, so the search climbs to its parent, the
// button.
TEST_F(PointerDispatchTest, ThePressGoesToTheNearestHandlerAboveTheHitGraphic) {
    SceneObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "Button", {0, 0}, {200, 100}, clicks);
    MakeImage(button.Owner(), "Label", {0, 0}, {100, 40});  // a child graphic on top
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

// The inner button still counts as the nearest handler while it is switched off, so the search
// stops there and does not climb on to the outer one.
TEST_F(PointerDispatchTest, ANonInteractableButtonSwallowsTheTapAndDoesNothing) {
    SceneObject& canvas = MakeCanvas("Canvas");
    Button& outer = MakeButton(canvas, "Outer", {0, 0}, {400, 200}, coverClicks);
    Button& inner = MakeButton(outer.Owner(), "Inner", {0, 0}, {100, 50}, clicks);
    inner.interactable = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(coverClicks, 0) << "the press does not fall through to the button behind";
    EXPECT_FALSE(inner.Press());

    // The same through a canvas group that switches interaction off.
    inner.interactable = true;
    inner.Owner().AddComponent<CanvasGroup>().interactable = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerDispatchTest, AGroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Button", {0, 0}, {200, 100}, clicks);
    // The overlay has no graphic of its own; it stretches over the canvas and carries the group
    // whose flag governs the button inside it.
    SceneObject& overlay = MakeRect(canvas, "Overlay", {0, 0}, {0, 0});
    overlay.GetComponent<RectTransform>()->anchorMin = {0, 0};
    overlay.GetComponent<RectTransform>()->anchorMax = {1, 1};
    auto& group = overlay.AddComponent<CanvasGroup>();
    MakeButton(overlay, "Covering", {0, 0}, {300, 300}, coverClicks);

    Tap({640, 360});
    EXPECT_EQ(coverClicks, 1);
    // The counters are not reset between taps, so the cover staying at 1 shows that the second tap
    // went past it.
    group.blocksRaycasts = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coverClicks, 1);
}

// The dialog is created first, so the order of creation alone would not put it above the later
// canvas; its sorting order of 10 against 0 does.
TEST_F(PointerDispatchTest, SortingOrderPutsACanvasOnTopWhateverItsPlaceInTheScene) {
    SceneObject& top = MakeCanvas("Dialog", 10);
    MakeButton(top, "Ok", {0, 0}, {200, 100}, coverClicks);
    SceneObject& hud = MakeCanvas("Hud", 0);
    MakeButton(hud, "Refuel", {0, 0}, {200, 100}, clicks);
    Tap({640, 360});
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Changed on the live canvas, and the very next tap already follows the new order.
    top.GetComponent<Canvas>()->sortingOrder = -1;
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

// Three separate ways to take a graphic out of hit-testing: an inactive object, a cleared
// raycastTarget and a disabled canvas. The cover has the same rectangle as the button, so a tap
// reaches the button just when the cover is out of the way.
TEST_F(PointerDispatchTest, InactiveAndDisabledGraphicsTakeNoHits) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Button", {0, 0}, {200, 100}, clicks);
    Image& cover = MakeImage(canvas, "Cover", {0, 0}, {200, 100});
    cover.Owner().SetActive(false);
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    // Active again, so that raycastTarget is the one thing left keeping the cover out.
    cover.Owner().SetActive(true);
    cover.raycastTarget = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, 2);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    Tap({640, 360});
    EXPECT_EQ(clicks, 2);
}

// The wheel spans x 390 to 490 and the pedal 790 to 890. Once pressed, the wheel keeps receiving
// events even over the pedal, which logs nothing. On release the up arrives before the end of the
// drag.
TEST_F(PointerDispatchTest, DragsGoToThePressedObjectAndAClickNeedsTheReleaseOverIt) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeTrigger(canvas, "Wheel", {-200, 0}, {100, 100});
    MakeTrigger(canvas, "Pedal", {200, 0}, {100, 100});
    Queue(PointerPhase::Down, {440, 360});
    Queue(PointerPhase::Drag, {450, 370});
    Queue(PointerPhase::Drag, {840, 360});  // over the pedal now
    Queue(PointerPhase::Up, {840, 360});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel:down", "Wheel:drag", "Wheel:drag", "Wheel:up",
                                             "Wheel:end"}));
    // The last event is the end of the drag at (840, 360), and it still carries the point where
    // the press began.
    EXPECT_EQ(lastEvent.pressPosition, Vec2(440, 360));

    int wheelClicks = 0;
    Button& button = MakeButton(canvas, "Button", {0, 200}, {100, 100}, wheelClicks);
    Queue(PointerPhase::Down, {640, 560});
    Queue(PointerPhase::Up, {840, 360});
    Frame();
    EXPECT_EQ(wheelClicks, 0) << "released off the button";
    // The button leaves its pressed state even though the release happened elsewhere.
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal);
}

// The delta is measured from the previous event, not from the press: (670, 360) - (650, 365) is
// (20, -5), whereas from the press it would be (30, 0).
TEST_F(PointerDispatchTest, DragEventsCarryTheMoveSinceTheLastEvent) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeTrigger(canvas, "Wheel", {0, 0}, {200, 200});
    Queue(PointerPhase::Down, {640, 360});
    Queue(PointerPhase::Drag, {650, 365});
    Queue(PointerPhase::Drag, {670, 360});
    Frame();
    EXPECT_EQ(lastEvent.position, Vec2(670, 360));
    EXPECT_EQ(lastEvent.delta, Vec2(20, -5));
}

TEST_F(PointerDispatchTest, DownAndUpWithoutMovingIsNoDrag) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeTrigger(canvas, "Wheel", {0, 0}, {200, 200});
    Tap({640, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel:down", "Wheel:up"}))
        << "no end of drag without a drag";
}

// Presses are kept by pointer id, so interleaved events of two fingers do not mix. Finger 2 never
// moves, so the gas pedal gets an up without an end of drag.
TEST_F(PointerDispatchTest, EachFingerKeepsItsOwnPress) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeTrigger(canvas, "Wheel", {-300, 0}, {200, 200});
    MakeTrigger(canvas, "Gas", {300, 0}, {100, 100});
    Queue(PointerPhase::Down, {340, 360}, 1);
    Queue(PointerPhase::Down, {940, 360}, 2);
    Queue(PointerPhase::Drag, {360, 360}, 1);
    Queue(PointerPhase::Up, {940, 360}, 2);
    Queue(PointerPhase::Up, {360, 360}, 1);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel:down", "Gas:down", "Wheel:drag", "Gas:up",
                                             "Wheel:up", "Wheel:end"}));
}

// Unturned, the bar covers x 490 to 790 and y 340 to 380; turned, it covers x 620 to 660 and y 210
// to 510. One down and one up in the log mean that the first tap alone landed.
TEST_F(PointerDispatchTest, ATurnedPictureTakesTouchesInsideItsTurnedRectangle) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeTrigger(canvas, "Wheel", {0, 0}, {300, 40});  // a long thin bar
    canvas.Find("Wheel")->transform.SetLocalEulerAngles({0, 0, 90});
    Tap({640, 480});  // above the centre: only inside once turned upright
    Tap({760, 360});  // right of the centre: inside only before turning
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel:down", "Wheel:up"}));
}

TEST_F(PointerDispatchTest, ConsoleClickGoesThroughHitTesting) {
    SceneObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "Button", {0, 0}, {200, 100}, clicks);
    EXPECT_EQ(UiSystem::WidgetCenter(button.Owner()), Vec2(640, 360));
    // The result tells whether this very widget took the click, so a tap caught by something else
    // returns false.
    EXPECT_TRUE(ui->Click(button.Owner()));
    EXPECT_EQ(clicks, 1);

    MakeButton(canvas, "Cover", {0, 0}, {50, 50}, coverClicks);
    EXPECT_FALSE(ui->Click(button.Owner()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coverClicks, 1) << "the covering button took the tap, as it would from a finger";
}

// Press, destruction and release fall in separate frames, so the object is gone by the time the
// drag and the up arrive. Neither is delivered, and no end of drag is made up for it. The
// `trigger` reference must not be used after the destroy.
TEST_F(PointerDispatchTest, AnObjectDestroyedWhilePressedEndsThePressQuietly) {
    SceneObject& canvas = MakeCanvas("Canvas");
    EventTrigger& trigger = MakeTrigger(canvas, "Wheel", {0, 0}, {200, 200});
    Queue(PointerPhase::Down, {640, 360});
    Frame();
    runtime->Destroy(trigger.Owner());
    Frame();
    Queue(PointerPhase::Drag, {650, 360});
    Queue(PointerPhase::Up, {650, 360});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel:down"}));
}

}  // namespace
}  // namespace platform::test
