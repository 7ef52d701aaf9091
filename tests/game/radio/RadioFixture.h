// A radio on a throw-away content folder: the game's language files and short clips made in
// the test, its widgets built in code, stepped one 60 Hz frame at a time; every clip the
// output starts is recorded in order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/radio/AudioSourceController.h"
#include "game/radio/RadioController.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace game::test {

// Clip lengths in seconds: an announcer line and a song, both a few frames long.
constexpr float kLocutionSeconds = 0.1f;
constexpr float kSongSeconds = 0.2f;

class RadioRig {
public:
    RadioRig();
    ~RadioRig();
    RadioRig(const RadioRig&) = delete;
    RadioRig& operator=(const RadioRig&) = delete;

    // Writes `count` clips FOLDER/STEM_01.wav … of `seconds` each; returns their paths.
    std::vector<std::string> MakeClips(const std::string& folder, const std::string& stem,
                                       int count, float seconds);
    // The radio with both programmes (English 3 announcer clips and 4 songs, Portuguese 2 and
    // 2) unless the lists are changed before StartScene.
    void StartScene();
    void Frames(int count);
    // Frames until `count` clips have started in all; false after `limit` frames.
    bool RunUntilPlayed(std::size_t count, int limit = 3000);

    platform::testing::TemporaryFolder folder;
    platform::MemorySettingsStore store;
    std::unique_ptr<platform::Runtime> runtime;
    platform::SceneObject* radioObject = nullptr;
    RadioController* radio = nullptr;
    AudioSourceController* output = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::Toggle* toggle = nullptr;
    platform::Slider* slider = nullptr;
    platform::Text* textOnOff = nullptr;
    platform::Text* textVolume = nullptr;
    std::vector<std::string> played;  // clip paths as each started

private:
    platform::DeviceState savedDevice_;
};

// One radio per test; a table of cases makes a RadioRig per case.
class RadioFixture : public ::testing::Test, public RadioRig {};

// "Sounds/Radio/En/locution_02.wav" is an announcer clip; the rest are songs.
bool IsLocution(const std::string& clip);

}  // namespace game::test
