// A machine with no sound device: one log line, then silence without errors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioFixture.h"
#include "SoundFiles.h"
#include "platform/core/Log.h"

namespace longhaul_test {
namespace {

class NoSoundDevice : public AudioFixture {};

TEST_F(NoSoundDevice, OpensSilentlyWithOneLogLine) {
    // A driver list naming nothing that exists: every open fails, as with no sound card.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    AddResource("Audio/short.wav", WavBytes(Tone(1, 8000, 0.1f), 1, 8000));
    ::testing::internal::CaptureStderr();
    StartRuntime(platform::AudioDevice::Output::Default);
    auto& source = AddSource("Audio/short.wav");
    source.Play();
    Run(0.05);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(platform::AudioDevice::Current()->HasOutput());
    int silentLines = 0;
    for (const auto& line : platform::Log::Lines())
        silentLines += line.text.find("runs silent") != std::string::npos;
    EXPECT_EQ(silentLines, 1);
    EXPECT_EQ(stderrText, "[info] audio: no sound device, the game runs silent\n");
}

}  // namespace
}  // namespace longhaul_test
