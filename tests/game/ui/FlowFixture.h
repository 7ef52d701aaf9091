// A runtime on the game's own content with an in-memory settings store and the UI system,
// at the running time scale, stepped one 60 Hz frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ui/ScreenFader.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace game::test {

class FlowFixture : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    FlowFixture();
    // Makes the whole-run objects, as the game does before its first scene.
    void SetUp() override;

    void Frames(int count);
    // Frames run until `done` holds (checked after each frame); -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit = 3000);
    const std::string& SceneName() { return runtime.ActiveSceneName(); }
    ScreenFader& Fader() { return *ScreenFader::instance; }
    // Clicks the widget at PATH through hit-testing, as a finger would.
    bool Click(const std::string& path);

    platform::MemorySettingsStore store;
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    platform::UiSystem& ui = platform::UiSystem::Of(runtime);
};

}  // namespace game::test
