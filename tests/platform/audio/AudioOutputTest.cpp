// Sources on a real OpenAL device: the null driver mixes in real time without sound
// hardware, so playback, ends and the global pause run for real.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioFixture.h"
#include "SoundFiles.h"
#include "platform/audio/AudioSettings.h"

namespace longhaul_test {
namespace {

using platform::AudioDevice;

class NullDriverOutput : public AudioFixture {
protected:
    void SetUp() override {
        // Read once, at the first call into OpenAL in the process.
        setenv("ALSOFT_DRIVERS", "null", 1);
        AudioFixture::SetUp();
        AddResource("Audio/short.wav", WavBytes(Tone(1, 22050, 0.2f), 1, 22050));
        StartRuntime(AudioDevice::Output::Default);
        if (!AudioDevice::Current()->HasOutput())
            GTEST_SKIP() << "OpenAL's null driver did not open";
    }

    // Frames paced by the wall clock, as the window runs them.
    void RunRealTime(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime_->Tick(0.01);
        }
    }
};

TEST_F(NullDriverOutput, PlaysOnTheDeviceUntilTheEnd) {
    auto& source = AddSource("Audio/short.wav");
    source.spatialBlend = 1.0f;
    source.Play();
    RunRealTime(0.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(source.Time(), 0.0f);
    RunRealTime(0.5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullDriverOutput, GlobalPauseFreezesTheDeviceAndKeepsPlaying) {
    auto& source = AddSource("Audio/short.wav");
    source.loop = true;
    source.Play();
    RunRealTime(0.05);
    platform::AudioSettings::pause = true;
    RunRealTime(0.05);
    const float held = source.Time();
    RunRealTime(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), held, 1e-3);
    platform::AudioSettings::pause = false;
    RunRealTime(0.05);
    EXPECT_NE(source.Time(), held);
}

// The device plays a streamed clip from a queue primed with about a second: it must keep
// refilling to reach the end, and then report the end.
TEST_F(NullDriverOutput, StreamsALongClipToTheEnd) {
    AddResource("Audio/long.ogg", OggBytes(Tone(1, 8000, 2.5f), 1, 8000));
    auto& source = AddSource("Audio/long.ogg");
    source.Play();
    ASSERT_TRUE(source.LoadedClip()->Streamed());
    float furthest = 0;
    // Bounded only so a fault cannot hang the suite; nothing is asserted on the time taken.
    for (int i = 0; i < 1000 && source.IsPlaying(); ++i) {
        furthest = std::max(furthest, source.Time());
        RunRealTime(0.01);
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(furthest, 2.0f);
    EXPECT_LE(furthest, 2.5f);
}

}  // namespace
}  // namespace longhaul_test
