// The labelled button: its label takes the normal and disabled colours, a press changes
// nothing, and its background is never tinted.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/ui/ButtonWithLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::Color;
using platform::PointerPhase;

constexpr Color kNormal{0.1f, 0.6f, 0.9f, 1};
constexpr Color kDisabled{0.5f, 0.5f, 0.5f, 0.4f};
// Unlike both other colours, so a label that took it on a press would fail the comparison with
// kNormal.
constexpr Color kPressed{0.9f, 0.1f, 0.1f, 1};

class ButtonWithLabelTest : public WidgetFixture {
protected:
    // The "Text" child has to exist before the button is activated, because the button finds its
    // label by that name. The element is inactive while the button is added, so the three colours
    // are set before it first runs.
    ButtonWithLabelTest() {
        platform::SceneObject& element = MakeElement("ButtonBuy");
        background = element.GetComponent<platform::Image>();
        label = &element.CreateChild("Text").AddComponent<platform::Text>();
        element.SetActive(false);
        button = &element.AddComponent<ButtonWithLabel>();
        button->normalColor = kNormal;
        button->disabledColor = kDisabled;
        button->pressedColor = kPressed;
        element.SetActive(true);
        Frame();
    }

    ButtonWithLabel* button = nullptr;
    platform::Image* background = nullptr;
    platform::Text* label = nullptr;
};

// The fixture never hands the label to the button, so a match means the button looked it up
// itself.
TEST_F(ButtonWithLabelTest, FindsItsLabelByName) { EXPECT_EQ(button->GetText(), label); }

TEST_F(ButtonWithLabelTest, LabelFollowsTheState) {
    struct Step {
        const char* what;
        bool interactable;
        bool pointerDown;
        Color label;
    };
    // The steps run in order on one button, each from the state the last one left: "usable again"
    // means something only after "disabled". The press comes last, so no later step runs with the
    // pointer still down.
    const Step steps[] = {
        {"normal", true, false, kNormal},
        {"disabled", false, false, kDisabled},
        {"usable again", true, false, kNormal},
        {"pressed keeps the label", true, true, kNormal},
    };
    for (const Step& s : steps) {
        button->interactable = s.interactable;
        if (s.pointerDown) {
            Pointer(PointerPhase::Down, {640.0f, 360.0f});
        } else {
            Frame();
        }
        EXPECT_EQ(label->color, s.label) << s.what;
        // Compared with a default Color, in each state and not just when pressed.
        EXPECT_EQ(background->tint, Color{}) << s.what << ": background untinted";
    }
}

}  // namespace
}  // namespace game::test
