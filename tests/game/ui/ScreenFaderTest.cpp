// The fader: fade lengths at the running time scale, callbacks, redirects, a stopped clock.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "game/ui/ScreenFader.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace game::test {
namespace {

using Action = ScreenFader::Action;

class ScreenFaderTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        runtime.NewScene("Blank");
    }
    platform::Image& Image() { return *Fader().imageFader; }
    // A fade starts from whatever colour the image has, so each test sets a known one first.
    void SetScreen(platform::Color colour, bool shown) {
        Image().color = colour;
        Image().SetEnabled(shown);
    }
};

TEST_F(ScreenFaderTest, AFullFadeTakes99FramesAndEndsExactlyOnItsColour) {
    struct Case {
        Action action;
        platform::Color from;
        platform::Color to;
        bool shownAfter;
    };
    const Case cases[] = {
        {Action::fadeOut, {0, 0, 0, 0}, {0, 0, 0, 1}, true},
        {Action::fadeIn, {0, 0, 0, 1}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Each fade starts from the opposite visibility. Fading out has to switch the hidden image
        // on, and fading in has to switch it off once it is clear.
        SetScreen(c.from, !c.shownAfter);
        int calls = 0;
        // Starts as the requested action, so it can only become idle if the callback itself saw
        // idle. That order is what lets a callback request another fade.
        Action actionSeenByCallback = c.action;
        ScreenFader::Execute(c.action, [&] {
            ++calls;
            actionSeenByCallback = Fader().action;
        });
        EXPECT_EQ(FramesUntil([&] { return calls > 0; }), 99) << static_cast<int>(c.action);
        // Colours are compared exactly, so the last step must land on the target and not merely
        // near it.
        EXPECT_EQ(Image().color, c.to);
        EXPECT_EQ(Image().Enabled(), c.shownAfter);
        EXPECT_EQ(actionSeenByCallback, Action::idle);
        Frames(5);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ScreenFaderTest, ARedirectTurnsBackFromTheCurrentColourAndDropsTheEarlierCallback) {
    SetScreen({0, 0, 0, 0}, false);
    int outCalls = 0;
    int inCalls = 0;
    ScreenFader::Execute(Action::fadeOut, [&] { ++outCalls; });
    Frames(30);
    const float halfway = Image().color.a;
    // The bounds are wide because the test only needs a point clearly between clear and black.
    ASSERT_GT(halfway, 0.3f);
    ASSERT_LT(halfway, 0.95f);

    ScreenFader::Execute(Action::fadeIn, [&] { ++inCalls; });
    Frames(1);
    EXPECT_LT(Image().color.a, halfway);
    // One frame after the redirect the image is a little clearer but has not jumped to either end.
    EXPECT_GT(Image().color.a, 0.3f);
    // Less than a whole fade: it starts part way.
    EXPECT_LT(FramesUntil([&] { return inCalls > 0; }), 99);
    // These frames exceed a whole fade, so a late call of the dropped callback would be counted.
    Frames(120);
    EXPECT_EQ(outCalls, 0);
    EXPECT_EQ(inCalls, 1);
}

TEST_F(ScreenFaderTest, ACallbackCanRequestTheNextFadeStraightAway) {
    SetScreen({0, 0, 0, 0}, false);
    bool cleared = false;
    ScreenFader::Execute(Action::fadeOut,
                         [&] { ScreenFader::Execute(Action::fadeIn, [&] { cleared = true; }); });
    // Two whole fades with no idle frame between them.
    EXPECT_EQ(FramesUntil([&] { return cleared; }), 2 * 99);
    EXPECT_FALSE(Image().Enabled());
}

TEST_F(ScreenFaderTest, AFadeWaitsWhileGameTimeIsStopped) {
    SetScreen({0, 0, 0, 0}, false);
    bool done = false;
    platform::Time::SetTimeScale(0.0f);
    ScreenFader::Execute(Action::fadeOut, [&] { done = true; });
    // Three fades would fit into these 300 frames. The request must be kept, not dropped, with no
    // progress made.
    Frames(300);
    EXPECT_FALSE(done);
    EXPECT_EQ(Fader().action, Action::fadeOut);
    EXPECT_EQ(Image().color.a, 0.0f);

    platform::Time::SetTimeScale(1.2f);
    // None of the waiting counts: the fade still needs its full 99 frames, which are 1.65 s at 60
    // Hz or 1.98 s of game time at scale 1.2.
    EXPECT_EQ(FramesUntil([&] { return done; }), 99);
}

TEST_F(ScreenFaderTest, TheFaderOutlivesSceneChangesAndHasOnlyOneInstance) {
    ScreenFader* first = &Fader();
    ASSERT_TRUE(runtime.LoadSceneNow("TruckStore"));
    runtime.NewScene("Blank");
    EXPECT_EQ(ScreenFader::instance.Get(), first);
    EXPECT_EQ(runtime.FindObjectsOfType<ScreenFader>().size(), 1u);
}

TEST(ScreenFaderWithoutFader, RequestsAreIgnoredAndTheirCallbacksNeverRun) {
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    bool called = false;
    ScreenFader::Execute(Action::fadeOut, [&] { called = true; });
    // Twice the length of a fade. Code that must continue in any case cannot rely on the callback
    // when there is no fader.
    for (int i = 0; i < 200; ++i) runtime.Tick(1.0 / 60);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace game::test
