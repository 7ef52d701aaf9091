// Toggles, toggle groups, sliders and the state tint of buttons, used the way a player does.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::test {
namespace {

// Drives toggles, sliders and buttons both with pointer events and through the calls the console
// uses, then checks the values, the events reported and what is shown. The toggle fixture places
// three toggles of one group side by side with the first one on; the slider fixture builds a track
// with a fill and a handle. Values are read straight from the widgets, while change listeners
// record what was reported and in which order.
class ToggleGroupTest : public UiFixture {
protected:
    ToggleGroupTest() {
        canvas = &MakeCanvas("Canvas");
        group = &canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image& image = MakeImage(*canvas, "Level" + std::to_string(i), {i * 150.0f - 150.0f, 0},
                                     {100, 100});
            Toggle& t = image.Owner().AddComponent<Toggle>();
            // Written straight to the field before any listener is added, so the starting state
            // leaves no entry in `events`.
            t.isOn = i == 0;
            t.group = group;
            // Logs the index with "+" for on and "-" for off, so "2+" means that the third toggle
            // went on.
            t.onValueChanged.AddListener(
                [this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
        Frame();
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (const Toggle* t : toggles) s.push_back(t->isOn);
        return s;
    }

    SceneObject* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

// The old toggle reports before the new one, so a listener does not hear of the new one while the
// old one still counts as on.
TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOthersOffFirst) {
    Tap(UiSystem::WidgetCenter(toggles[2]->Owner()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
}

// A tap, SetIsOn and the console call all try to switch off the single toggle that is on. The
// group refuses each of them without an event, and SetToggle reports the refusal.
TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    Tap(UiSystem::WidgetCenter(toggles[0]->Owner()));
    toggles[0]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ui->SetToggle(toggles[0]->Owner(), false));

    group->allowSwitchOff = true;
    EXPECT_TRUE(ui->SetToggle(toggles[0]->Owner(), false));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"0-"}));
}

// Plain field writes bypass the group and can leave it with three on or none on. EnsureValidState
// repairs both, and in each case the first toggle is the one left on.
TEST_F(ToggleGroupTest, AGroupStartingWithNoneOrSeveralOnKeepsExactlyOne) {
    auto& second = canvas->AddComponent<ToggleGroup>();
    for (Toggle* t : toggles) {
        t->group = &second;
        t->isOn = true;
    }
    second.EnsureValidState();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    for (Toggle* t : toggles) t->isOn = false;
    second.EnsureValidState();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

// The check mark is a separate image handed to the toggle as its graphic. The second toggle starts
// off, so one frame is enough to hide the image.
TEST_F(ToggleGroupTest, SetToggleRespectsInteractableAndShowsTheCheckMark) {
    Image& check = MakeImage(toggles[1]->Owner(), "Checkmark", {0, 0}, {50, 50});
    toggles[1]->graphic = &check;
    Frame();
    EXPECT_FALSE(check.Enabled()) << "the check mark follows isOn once refreshed";

    toggles[1]->interactable = false;
    // A refused call leaves the value alone; an accepted one also switches the first toggle off
    // through the group and shows the check mark without waiting for a frame.
    EXPECT_FALSE(ui->SetToggle(toggles[1]->Owner(), true));
    EXPECT_FALSE(toggles[1]->isOn);
    toggles[1]->interactable = true;
    EXPECT_TRUE(ui->SetToggle(toggles[1]->Owner(), true));
    EXPECT_TRUE(check.Enabled());
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

// The fill and the handle each sit in an area stretched over the whole 400-unit track, so an
// anchor at fraction f lies at x = 440 + 400 * f. The slider moves them by changing their anchors.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        SceneObject& canvas = MakeCanvas("Canvas");
        Image& background = MakeImage(canvas, "Slider", {0, 0}, {400, 20});  // x 440..840
        slider = &background.Owner().AddComponent<Slider>();
        SceneObject& area = MakeRect(background.Owner(), "Fill Area", {0, 0}, {0, 0});
        area.GetComponent<RectTransform>()->anchorMin = {0, 0};
        area.GetComponent<RectTransform>()->anchorMax = {1, 1};
        slider->fillRect =
            MakeImage(area, "Fill", {0, 0}, {0, 0}).Owner().GetComponent<RectTransform>();
        SceneObject& slide = MakeRect(background.Owner(), "Handle Slide Area", {0, 0}, {0, 0});
        slide.GetComponent<RectTransform>()->anchorMin = {0, 0};
        slide.GetComponent<RectTransform>()->anchorMax = {1, 1};
        // 20 units wide with no height of its own, so at value 0 it spans x 430 to 450 around the
        // left end of the track.
        Image& handle = MakeImage(slide, "Handle", {0, 0}, {20, 0});
        slider->handleRect = handle.Owner().GetComponent<RectTransform>();
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

// Input is limited to the range and, for whole numbers, rounded with ties going to the even side:
// 2.5 gives 2 and 3.5 gives 4. With the ends reversed the limits still hold, so 20 in the range 10
// to 0 becomes 10.
TEST_F(SliderTest, ValuesAreClampedAndWholeNumbersRoundHalfToEven) {
    struct Case {
        float min, max;
        bool whole;
        float input, expect;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},
        {0, 1, false, 7, 1},         {0, 10, true, 2.5f, 2},
        {0, 10, true, 3.5f, 4},      {0, 10, true, 3.4f, 3},
        {0, 10, true, 12.6f, 10},    {5, 60, false, 1, 5},
        {10, 0, false, 20, 10},  // reversed range
    };
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // The starting value differs from the expected result in each case, so a SetValue that did
        // nothing would fail.
        slider->value = c.min == 0 && c.max == 1 ? 0.5f : 5.5f;
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value, c.expect)
            << c.min << ".." << c.max << " whole " << c.whole << " <- " << c.input;
    }
}

// The comparison is made after clamping: 2 becomes 1 and is reported, then 3 becomes 1 as well and
// is not. NaN is ignored and leaves the value as it was.
TEST_F(SliderTest, ChangesAreReportedOnlyWhenTheValueMoves) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f);
    slider->SetValue(3.0f);  // clamps to 1 again: no change
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetTheValueAndMoveFillAndHandle) {
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Queue(PointerPhase::Down, {540, 360});  // a quarter along
    Frame();
    EXPECT_FLOAT_EQ(slider->value, 2.0f) << "2.5 rounds to the even 2";
    // The anchors follow the rounded value, not the finger: 2 out of 10 is 0.2, although the press
    // was at 0.25 of the track.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.2f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.2f);
    Queue(PointerPhase::Drag, {900, 360});  // past the end
    Queue(PointerPhase::Up, {900, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value, 10.0f);
    // The pointer is at 900 but the position stops at the end of the track, so the handle is
    // centred on 440 + 400.
    EXPECT_NEAR(slider->handleRect->Rect().Center().x, 840.0f, 0.01f);
    EXPECT_EQ(changes, (std::vector<float>{2.0f, 10.0f}));
}

// A press on the handle keeps its distance from the handle's centre, here 5 units. Dragging to 685
// therefore puts the centre at 680, and (680 - 440) / 400 is 0.6.
TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    slider->SetValue(0.5f);  // handle centred at x 640, 630..650
    changes.clear();
    Queue(PointerPhase::Down, {645, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    Queue(PointerPhase::Drag, {685, 360});
    Frame();
    EXPECT_NEAR(slider->value, 0.6f, 1e-5f);
}

// The press is a quarter along from the left, which read from the right is 1 - 0.25. The fill is
// anchored to the right end, so its left anchor is the one that moves.
TEST_F(SliderTest, RightToLeftSlidersFillFromTheRight) {
    slider->direction = SliderDirection::RightToLeft;
    Queue(PointerPhase::Down, {540, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value, 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

// Switching interaction off blocks the console call and the pointer alike. The single entry in
// `changes` comes from the call made after it is switched on again.
TEST_F(SliderTest, ConsoleSetRespectsInteractable) {
    slider->interactable = false;
    EXPECT_FALSE(ui->SetSlider(slider->Owner(), 0.3f));
    Queue(PointerPhase::Down, {540, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value, 0.0f);
    slider->interactable = true;
    EXPECT_TRUE(ui->SetSlider(slider->Owner(), 0.3f));
    EXPECT_EQ(changes, (std::vector<float>{0.3f}));
}

class ButtonStateTest : public UiFixture {};

// The tint is compared after a frame each time, which gives the button the chance to notice a new
// state. That matters most for `interactable`, a plain field whose change announces nothing by
// itself.
TEST_F(ButtonStateTest, TheTargetGraphicIsTintedForPressedAndDisabled) {
    SceneObject& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton(canvas, "Button", {0, 0}, {200, 100}, clicks);
    Image& image = *button.Owner().GetComponent<Image>();
    Frame();
    EXPECT_EQ(image.tint, button.normalColor);
    Queue(PointerPhase::Down, {640, 360});
    Frame();
    EXPECT_EQ(image.tint, button.pressedColor);
    Queue(PointerPhase::Up, {640, 360});
    Frame();
    EXPECT_EQ(image.tint, button.normalColor);
    button.interactable = false;  // as scene data or the console would set it
    Frame();
    EXPECT_EQ(image.tint, button.disabledColor);
}

}  // namespace
}  // namespace platform::test
