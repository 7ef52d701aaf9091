// Waiting in scripts: the limits `until` and `run` take (seconds of frames, frames, game seconds),
// and the headless local clock the `clock` command moves.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/console/WaitLimit.h"
#include "platform/core/IsoDateTime.h"
#include "platform/core/Runtime.h"

namespace platform::test {
namespace {

using Unit = WaitLimit::Unit;

// Checks how long a script may wait, first as text and then in running frames. The table test
// splits what follows a comparison into a JSON value and a limit, with no runtime involved. The
// fixture tests run whole scripts on a headless backend, where a wait advances by calling
// RunFrame, and compare the frame count, the exit status and the message. The last one uses the
// same frames to follow the local clock while a script shifts it.
TEST(WaitLimit, ReadsTheValueAndTheLimitAfterIt) {
    struct Case {
        const char* text;
        Json value;
        double amount;
        Unit unit;
    };
    // Without a limit the wait gets 60 seconds. Only text after a complete JSON value can be a
    // limit, so the quoted "3 frames" stays a value. A null value marks text that must be refused,
    // and its amount and unit are not looked at.
    const Case cases[] = {
        {"1", 1, 60, Unit::seconds},
        {"1 5", 1, 5, Unit::seconds},
        {"[1, 2] 0.5", Json::array({1, 2}), 0.5, Unit::seconds},
        {"true 600 frames", true, 600, Unit::frames},
        {"25  12.5   game-seconds", 25, 12.5, Unit::gameSeconds},
        {"\"a b\" 3 frames", "a b", 3, Unit::frames},
        // Not a limit, so part of the value.
        {"\"3 frames\"", "3 frames", 60, Unit::seconds},
        {"\"x\" frames", nullptr, 0, Unit::seconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Json value;
        WaitLimit limit;
        const bool read = WaitLimit::SplitValue(c.text, value, limit);
        if (c.value.is_null()) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(value, c.value);
        EXPECT_DOUBLE_EQ(limit.amount, c.amount);
        EXPECT_EQ(limit.unit, c.unit);
    }
    // Refused are an empty text, a unit without a number, a negative amount, an unknown unit, a
    // second number, and amounts that are not finite: 1e999 is beyond the range of a double.
    for (const char* bad : {"", "frames", "-1", "2 weeks", "1 2 frames", "nan", "1e999 frames"}) {
        EXPECT_FALSE(WaitLimit::Parse(bad).has_value()) << bad;
    }
}

class ConsoleWaitTest : public ::testing::Test {
protected:
    // If the backend does not open, the fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(backend.Open()); }
    int Run(const std::string& script) {
        std::istringstream in(script);
        out.str("");
        return console.RunScript(in, "t.txt", out);
    }

    Runtime runtime;
    HeadlessBackend backend{runtime};
    Console console{runtime, ConsoleHost{[this] { backend.RunFrame(); }}};
    std::ostringstream out;
};

// At half speed a game second takes 120 frames: more than a plain second's 60.
TEST_F(ConsoleWaitTest, UntilAndRunCountFramesOrGameSeconds) {
    struct Case {
        const char* script;
        int status;
        long framesAfter;
        const char* inOutput;
    };
    // At half speed one game second needs 120 frames, so a limit of 1 s, which is 60 frames, fails
    // the first case while 1 game-second is just enough for the second. In the last case -3 is no
    // limit, so "1 -3" is read as the value and refused before any frame runs.
    const Case cases[] = {
        {"until time.game >= 1 1\n", 1, 60, "within 1 s"},
        {"until time.game >= 1 1 game-seconds\n", 0, 120, ""},
        {"until time.frame >= 30 30 frames\n", 0, 30, ""},
        {"until time.frame >= 31 30 frames\n", 1, 30,
         "time.frame was 30, expected >= 31 within 30 frames"},
        {"run 2 game-seconds\n", 0, 240, ""},
        {"run 0.5\n", 0, 30, ""},
        {"run 12 frames\n", 0, 12, ""},
        // A paused game would never reach a game-time limit: the wait gives up.
        {"set time.scale 0\nuntil time.frame < 0 5 game-seconds\n", 1, 600,
         "within 5 game-seconds"},
        {"run 2 game-seconds later\n", 2, 0, "usage: run"},
        {"until time.frame >= 1 -3 frames\n", 2, 0, "not a JSON value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A fresh clock starts the frame count at 0, so framesAfter counts this script's frames
        // alone. The scale is set per case because one script leaves it at 0.
        runtime.Clock() = {};
        Time::SetTimeScale(0.5f);
        EXPECT_EQ(Run(c.script), c.status) << out.str();
        EXPECT_EQ(Time::FrameCount(), c.framesAfter);
        EXPECT_NE(out.str().find(c.inOutput), std::string::npos) << out.str();
    }
}

TEST_F(ConsoleWaitTest, ClockShiftMovesTheHeadlessLocalClockByExactlyThatMuch) {
    const std::string start = IsoDateTime::FormatLocal(Time::Now());
    EXPECT_EQ(start, IsoDateTime::FormatLocal(
                         IsoDateTime::Parse(HeadlessBackend::kDefaultClockStart).value()));
    // From 09:00:00, 30 frames add 0.5 s and the shift adds 60 s, giving 09:01:00.500. Taking 61.5
    // s off gives 08:59:59.000, so the clock can also go back to before its start.
    EXPECT_EQ(Run("expect time.local == \"" + start +
                  "\"\n"
                  "frames 30\n"
                  "clock shift 60\n"
                  "expect time.local == \"2025-06-02T09:01:00.500\"\n"
                  "clock shift -61.5\n"
                  "expect time.local == \"2025-06-02T08:59:59.000\"\n"),
              0)
        << out.str();
}

}  // namespace
}  // namespace platform::test
