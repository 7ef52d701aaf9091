// The headless loop: fixed frames, a frame limit and the game's quit request.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

class HeadlessLoop : public ::testing::Test {
protected:
    ~HeadlessLoop() override { Device::State().quitRequested = false; }

    Runtime runtime;
    HeadlessBackend backend{runtime};
};

TEST_F(HeadlessLoop, RunsTheAskedFramesAtTheFixedStep) {
    runtime.Clock().timeScale = 1.5f;
    backend.Run(120);
    EXPECT_NEAR(runtime.Clock().unscaledTime, 2.0, 1e-9);
    EXPECT_NEAR(runtime.Clock().gameTime, 3.0, 1e-6);
}

TEST_F(HeadlessLoop, StopsWhenTheGameAsksToQuit) {
    Device::State().quitRequested = true;
    backend.Run();
    EXPECT_EQ(runtime.Clock().unscaledTime, 0.0);
}

}  // namespace
}  // namespace platform
