// Fixture set-up and frame stepping.
#include "FlowFixture.h"

#include "game/core/Constants.h"
#include "game/ui/GameBoot.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game::test {

FlowFixture::FlowFixture() {
    // `store` is declared before `runtime` and so destroyed after it, which keeps this pointer
    // valid for the runtime's whole life.
    runtime.SetSettings(&store);
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    platform::Log::Clear();
}

void FlowFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Tick(kFrameSeconds);
}

// Ticks before it checks, so a condition that already holds still costs one frame and gives 1, not
// 0.
int FlowFixture::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        runtime.Tick(kFrameSeconds);
        if (done()) return frame;
    }
    return -1;
}

void FlowFixture::SetUp() {
    GameBoot::EnsureWholeRunObjects(runtime);
    // Fader() dereferences this instance without a check.
    ASSERT_TRUE(ScreenFader::instance);
}

bool FlowFixture::Click(const std::string& path) {
    platform::SceneObject* widget = runtime.FindByPath(path);
    EXPECT_NE(widget, nullptr) << path;
    return widget && ui.Click(*widget);
}

}  // namespace game::test
