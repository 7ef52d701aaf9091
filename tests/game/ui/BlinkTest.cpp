// The blinkers: which colour a blink picks, the rate on game time, and that each activation
// starts one timer, not one more.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/ui/BlinkColor.h"
#include "game/ui/BlinkText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// Serves only as a starting colour, never as one of the two a blinker alternates between, so an
// image showing it is expected to turn to color1 on the first blink.
constexpr Color kBlue{0, 0, 1, 1};

class BlinkColorTest : public WidgetFixture {
protected:
    // An inactive element, so the fields are in place before its first activation.
    BlinkColor& MakeBlinker(Color shown, Color color1, Color color2, float blinkSpeed) {
        // Can be called several times in one test. Each call makes a new element and points
        // `image` at it, so the checks and ChangesOver look at the latest blinker only.
        platform::SceneObject& element = MakeElement("ImageLamp");
        element.SetActive(false);
        image = element.GetComponent<platform::Image>();
        image->color = shown;
        auto& blink = element.AddComponent<BlinkColor>();
        blink.color1 = color1;
        blink.color2 = color2;
        blink.blinkSpeed = blinkSpeed;
        return blink;
    }

    // Frames run, counting those after which the image's colour differs from before.
    int ChangesOver(int frames) {
        int changes = 0;
        for (int i = 0; i < frames; ++i) {
            // Sampled anew for each frame, so a colour that changed twice within one frame and
            // came back would count as no change.
            const Color before = image->color;
            Frame();
            if (!(image->color == before)) ++changes;
        }
        return changes;
    }

    // Null until MakeBlinker has run, so ChangesOver may only be called after it.
    platform::Image* image = nullptr;
};

TEST_F(BlinkColorTest, FirstBlinkAtActivation) {
    struct Case {
        const char* what;
        Color shown, color1, color2, afterFirst;
    };
    // The first blink goes to color2 only when the image shows color1, and to color1 from anything
    // else. A green channel of 1e-6 still counts as red, so that case turns green; an alpha of
    // 0.99 does not, so that one turns to color1.
    const Case cases[] = {
        {"showing color1", kRed, kRed, kGreen, kGreen},
        {"showing neither", kBlue, kRed, kGreen, kRed},
        {"showing color2", kGreen, kRed, kGreen, kRed},
        {"both colours the same", kRed, kRed, kRed, kRed},
        {"a hair from color1 is color1", {1, 1e-6f, 0, 1}, kRed, kGreen, kGreen},
        {"alpha counts", {1, 0, 0, 0.99f}, kRed, kGreen, kRed},
    };
    for (const Case& c : cases) {
        BlinkColor& blink = MakeBlinker(c.shown, c.color1, c.color2, 0.25f);
        blink.Owner().SetActive(true);
        // No frame runs between activation and this check, so the first blink has to happen within
        // SetActive itself.
        EXPECT_EQ(image->color, c.afterFirst) << c.what;
    }
}

TEST_F(BlinkColorTest, EqualColoursNeverChangeTheImage) {
    MakeBlinker(kRed, kRed, kRed, 0.1f).Owner().SetActive(true);
    // 60 frames are one second, time for several blinks at 0.1 s, each of them from red to red.
    EXPECT_EQ(ChangesOver(60), 0);
    EXPECT_EQ(image->color, kRed);
}

TEST_F(BlinkColorTest, BlinksEveryBlinkSpeedWhileActiveOnly) {
    BlinkColor& blink = MakeBlinker(kBlue, kRed, kGreen, 0.25f);
    blink.Owner().SetActive(true);
    // 0.9 s: blinks at 0.25, 0.5 and 0.75 s.
    EXPECT_EQ(ChangesOver(54), 3);
    blink.Owner().SetActive(false);
    // This second would hold about four more blinks at 0.25 s if the timer outlived the
    // deactivation.
    EXPECT_EQ(ChangesOver(60), 0) << "stopped while inactive";
}

TEST_F(BlinkColorTest, ReactivationKeepsTheRate) {
    BlinkColor& blink = MakeBlinker(kBlue, kRed, kGreen, 0.25f);
    for (int activation = 0; activation < 3; ++activation) {
        // Read before activation, because the blink made by activation is checked apart from the
        // three that ChangesOver counts afterwards.
        const Color before = image->color;
        blink.Owner().SetActive(true);
        EXPECT_FALSE(image->color == before) << "activation " << activation << " blinks at once";
        // A timer left over from an earlier activation would blink alongside the new one and upset
        // the count of three.
        EXPECT_EQ(ChangesOver(54), 3) << "activation " << activation;
        blink.Owner().SetActive(false);
        // 20 frames are about 0.33 s, longer than one 0.25 s interval, so the pause is not just a
        // gap between two blinks.
        Frame(20);
    }
}

TEST_F(BlinkColorTest, WithoutAutostartActivationDoesNothing) {
    BlinkColor& blink = MakeBlinker(kBlue, kRed, kGreen, 0.25f);
    // Set while the element is still inactive, since activation is the moment at which it has to
    // take effect.
    blink.autostart = false;
    blink.Owner().SetActive(true);
    EXPECT_EQ(image->color, kBlue);
    EXPECT_EQ(ChangesOver(60), 0);
}

TEST_F(BlinkColorTest, ZeroBlinkSpeedBlinksOnceAndGoesOn) {
    MakeBlinker(kBlue, kRed, kGreen, 0.0f).Owner().SetActive(true);
    EXPECT_EQ(image->color, kRed);
    // A speed of zero does not mean a blink on every frame: after the one at activation, ten
    // frames pass without a change.
    EXPECT_EQ(ChangesOver(10), 0);
}

class BlinkTextTest : public WidgetFixture {
protected:
    // The element is inactive while BlinkText is added and given its fields, so `text` and
    // `interval` are set before the first activation.
    BlinkTextTest() {
        platform::SceneObject& element = MakeElement("PanelWarning");
        element.SetActive(false);
        label = &element.CreateChild("Text").AddComponent<platform::Text>();
        blink = &element.AddComponent<BlinkText>();
        blink->text = label;
        blink->interval = 0.25f;
    }

    BlinkText* blink = nullptr;
    platform::Text* label = nullptr;
};

TEST_F(BlinkTextTest, TogglesTheLabelEveryInterval) {
    blink->Owner().SetActive(true);
    struct Step {
        int frames;
        bool shown;
    };
    // 0.2 s, 0.3 s, 0.45 s, 0.55 s of game time.
    const Step steps[] = {{12, true}, {6, false}, {9, false}, {6, true}};
    for (const Step& s : steps) {
        Frame(s.frames);
        EXPECT_EQ(label->Enabled(), s.shown) << "after " << s.frames << " more frames";
    }
}

TEST_F(BlinkTextTest, StopsWhenDeactivated) {
    blink->Owner().SetActive(true);
    Frame(18);
    ASSERT_FALSE(label->Enabled());
    blink->Owner().SetActive(false);
    Frame(60);
    // Deactivation does not bring a hidden label back; it stays as the last toggle left it.
    EXPECT_FALSE(label->Enabled());
}

TEST_F(BlinkTextTest, ReactivationStartsOneTimer) {
    for (int activation = 0; activation < 3; ++activation) {
        blink->Owner().SetActive(true);
        // Taken after activation, so each round compares with its own start and does not depend on
        // whether the round before left the label shown or hidden.
        const bool shown = label->Enabled();
        Frame(12);
        EXPECT_EQ(label->Enabled(), shown) << "activation " << activation << ": 0.2 s in";
        Frame(6);
        // Two timers running in step would toggle twice and leave the label as it was, which this
        // check would catch.
        EXPECT_NE(label->Enabled(), shown) << "activation " << activation << ": 0.3 s in";
        Frame(9);
        EXPECT_NE(label->Enabled(), shown) << "activation " << activation << ": 0.45 s in";
        blink->Owner().SetActive(false);
        Frame(20);
    }
}

}  // namespace
}  // namespace game::test
