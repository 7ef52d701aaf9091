// The headless backend: fixed frames, a local clock that starts at a fixed date-time and moves with
// them, no pictures, no browser, and no frame once the game asked to quit.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Device.h"
#include "platform/core/IsoDateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SystemBrowser.h"

namespace platform::test {
namespace {

// Checks a backend that has no window by stepping it over a fresh Runtime and reading the outcome
// from shared places: Time, Device, SystemBrowser and Log. A test constructs the backend on the
// fixture's runtime, opens it where frames or the clock matter, and then calls RunFrame. The quit
// request lives in Device and outlasts the runtime, so teardown clears it; otherwise the quitting
// test would stop frames in whichever test runs next.
class HeadlessBackendTest : public ::testing::Test {
protected:
    void TearDown() override { Device::State().quitRequested = false; }
    Runtime runtime;
};

TEST_F(HeadlessBackendTest, LocalClockStartsAtTheFixedDateTimeOrTheGivenOneAndMovesWithFrames) {
    const auto given = IsoDateTime::Parse("2031-12-31T23:59:30Z").value();
    struct Case {
        std::optional<Time::LocalClock::time_point> start;
        Time::LocalClock::time_point expected;
    };
    const Case cases[] = {
        {std::nullopt, IsoDateTime::Parse(HeadlessBackend::kDefaultClockStart).value()},
        {given, given},
    };
    for (const Case& c : cases) {
        HeadlessBackend backend(runtime, c.start);
        for (int i = 0; i < 3; ++i) backend.RunFrame();  // frames before the start do not count
        ASSERT_TRUE(backend.Open());
        EXPECT_EQ(Time::Now(), c.expected);
        // With game time scaled to zero, the clock can only reach the expected value if it ignores
        // the scale.
        Time::SetTimeScale(0.0f);
        // Each frame is worth 1/60 s, so 45 frames make 0.75 s, and the given start 23:59:30
        // becomes 23:59:30.750.
        for (int i = 0; i < 45; ++i) backend.RunFrame();
        EXPECT_EQ(Time::Now(), c.expected + std::chrono::milliseconds(750));
    }
}

TEST_F(HeadlessBackendTest, AWebAddressIsLoggedAndRecordedButNoProgramRuns) {
    int spawned = 0;
    // Installed before the backend is constructed, so a count of zero shows that the backend put
    // its own handling in front of this launcher.
    SystemBrowser::SetLauncher([&](const std::vector<std::string>&) { return ++spawned > 0; });
    HeadlessBackend backend(runtime);
    Log::Clear();
    EXPECT_TRUE(SystemBrowser::Open("https://example.org/trucks"));
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(SystemBrowser::LastOpened(), "https://example.org/trucks");
    EXPECT_TRUE(Log::Contains("would open https://example.org/trucks"));
}

TEST_F(HeadlessBackendTest, NoFrameOnceTheGameAskedToQuit) {
    HeadlessBackend backend(runtime);
    ASSERT_TRUE(backend.Open());
    EXPECT_TRUE(backend.RunFrame());
    Device::Quit();
    EXPECT_FALSE(backend.RunFrame());
    // The refused frame must not be counted either.
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(HeadlessBackendTest, TakesNoPicture) {
    HeadlessBackend backend(runtime);
    std::string error;
    EXPECT_FALSE(backend.Screenshot("shot.png", error));
    EXPECT_NE(error.find("window"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform::test
