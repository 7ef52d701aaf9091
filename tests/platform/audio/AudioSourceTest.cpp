// Play state of sources with no sound device: the clock, looping, both pauses, playOnAwake,
// and the names the console and scene files reach them by.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "SoundFiles.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace longhaul_test {
namespace {

using platform::AudioDevice;
using platform::AudioSettings;

// A half-second clip; frames are 1/60 s, so times are checked to a frame.
constexpr float kFrame = 1.0f / 60.0f + 1e-4f;

// With no output, time moves only through the ticks that Run makes, so these tests do not depend
// on the wall clock.
class SilentAudioSource : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        AddResource("Audio/half.wav", WavBytes(Tone(1, 8000, 0.5f), 1, 8000));
        StartRuntime(AudioDevice::Output::None);
    }
};

TEST_F(SilentAudioSource, PlaysOnItsOwnClockUntilTheClipEnds) {
    auto& source = AddSource("Audio/half.wav");
    EXPECT_FALSE(AudioDevice::Current()->HasOutput());
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.ClipLength(), 0.5f);
    Run(0.25);
    EXPECT_NEAR(source.Time(), 0.25f, kFrame);
    EXPECT_TRUE(source.IsPlaying());
    // The two runs make 15 and 18 frames, 0.55 seconds in all, which passes the end at 0.5. The
    // time then reads zero, not the clip's length.
    Run(0.3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

// A streamed clip ends on its own clock at the length its header gives, as the radio's
// "clip finished" needs without a device.
TEST_F(SilentAudioSource, AStreamedClipPlaysToItsEnd) {
    AddResource("Audio/song.ogg", OggBytes(Tone(2, 8000, 6.0f), 2, 8000));
    auto& source = AddSource("Audio/song.ogg");
    source.Play();
    ASSERT_NE(source.LoadedClip(), nullptr);
    EXPECT_TRUE(source.LoadedClip()->Streamed());
    EXPECT_NEAR(source.ClipLength(), 6.0f, 0.01f);
    Run(5.9);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 5.9f, kFrame);
    // Twelve more frames take the clock from 5.9 to 6.1, just past the end.
    Run(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioSource, PlayAgainRestartsFromTheBeginning) {
    auto& source = AddSource("Audio/half.wav");
    source.Play();
    Run(0.3);
    // The two runs add up to 0.6 seconds, more than the clip lasts, so it can still be playing at
    // the end only if this call went back to zero.
    source.Play();
    EXPECT_EQ(source.Time(), 0.0f);
    Run(0.3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SilentAudioSource, LoopingWrapsInsteadOfEnding) {
    auto& source = AddSource("Audio/half.wav");
    source.loop = true;
    source.Play();
    Run(0.75);
    EXPECT_TRUE(source.IsPlaying());
    // 0.75 seconds is one whole pass of 0.5 and 0.25 of the next.
    EXPECT_NEAR(source.Time(), 0.25f, kFrame);
}

// Both the global pause and the app's pause hold the place and keep isPlaying true, so a
// caller waiting for the clip to finish does not move on.
TEST_F(SilentAudioSource, PausesHoldThePlaceAndKeepPlaying) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas below capture nothing; the
        // runtime is passed in.
        void (*hold)(platform::Runtime&, bool);
    };
    const Case cases[] = {
        {"global pause", [](platform::Runtime&, bool on) { AudioSettings::pause = on; }},
        {"app pause", [](platform::Runtime& rt, bool on) { rt.ApplicationPause(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto& source = AddSource("Audio/half.wav");
        source.Play();
        Run(0.1);
        c.hold(*runtime_, true);
        // Twice the clip's length, so a clock that kept running would have ended the clip.
        Run(1.0);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.Time(), 0.1f, kFrame);
        // Besides letting the sound go on, this clears the pause for the next case.
        c.hold(*runtime_, false);
        // 0.1 played before the pause and 0.45 after it make 0.55, just past the end.
        Run(0.45);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(SilentAudioSource, OwnPauseIsNotPlayingAndResumesWhereItWas) {
    auto& source = AddSource("Audio/half.wav");
    source.Play();
    Run(0.2);
    source.Pause();
    // Here the source's own pause differs from the global and the app's pause, under which
    // IsPlaying stays true.
    EXPECT_FALSE(source.IsPlaying());
    Run(1.0);
    EXPECT_NEAR(source.Time(), 0.2f, kFrame);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // With the 0.2 seconds from before the pause this makes 0.55, so the clip ends only if it
    // resumed where it was.
    Run(0.35);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioSource, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    // AddSource activates the object last and no frame runs here, so playing has to begin during
    // activation. With an empty clip there is nothing to start, whatever playOnAwake says.
    EXPECT_TRUE(AddSource("Audio/half.wav", true).IsPlaying());
    EXPECT_FALSE(AddSource("Audio/half.wav", false).IsPlaying());
    EXPECT_FALSE(AddSource("", true).IsPlaying());
}

TEST_F(SilentAudioSource, DisablingStops) {
    auto& source = AddSource("Audio/half.wav", true);
    Run(0.1);
    // Checked without a frame: switching the object off must stop the sound and reset its time at
    // once.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(SilentAudioSource, MissingClipDoesNotPlay) {
    auto& source = AddSource("Audio/none.wav");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // The failure is not silent: the log names the path that could not be loaded.
    EXPECT_TRUE(platform::Log::Contains("Audio/none.wav"));
}

TEST_F(SilentAudioSource, ChangingTheClipTakesEffectAtTheNextPlay) {
    AddResource("Audio/short.wav", WavBytes(Tone(1, 8000, 0.1f), 1, 8000));
    auto& source = AddSource("Audio/half.wav");
    source.Play();
    source.clip = "Audio/short.wav";
    // The field already names the short clip, but the length is still that of the loaded one. Only
    // the next Play loads by the new name.
    EXPECT_FLOAT_EQ(source.ClipLength(), 0.5f);
    source.Play();
    EXPECT_FLOAT_EQ(source.ClipLength(), 0.1f);
}

TEST_F(SilentAudioSource, ConsoleReachesGlobalStateByName) {
    const platform::TypeInfo* audio = platform::TypeRegistry::Instance().Find("audio");
    ASSERT_NE(audio, nullptr);
    const platform::FieldInfo* volume = audio->FindField("volume");
    const platform::FieldInfo* paused = audio->FindField("paused");
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(paused, nullptr);
    platform::FieldContext ctx;
    // The object pointer is null because these fields stand for global state and belong to no
    // instance.
    EXPECT_TRUE(volume->set(nullptr, 0.25, ctx));
    EXPECT_TRUE(paused->set(nullptr, true, ctx));
    EXPECT_FLOAT_EQ(AudioSettings::volume, 0.25f);
    EXPECT_TRUE(AudioSettings::pause);
    // Exact comparison works because 0.25 has the same value as a float and as a double.
    EXPECT_EQ(volume->get(nullptr), 0.25);
    EXPECT_EQ(paused->get(nullptr), true);
    // A value of the wrong type is refused with false, and the volume set before stays. The
    // changed globals are put back by the fixture's TearDown.
    EXPECT_FALSE(volume->set(nullptr, "loud", ctx));
    EXPECT_FLOAT_EQ(AudioSettings::volume, 0.25f);
}

TEST_F(SilentAudioSource, OperationsAndFieldsByName) {
    // Created with no clip, so Play can succeed only if the write by name below reached this
    // source.
    auto& source = AddSource("");
    const platform::TypeInfo* type = platform::TypeRegistry::Instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    platform::FieldContext ctx;
    ASSERT_TRUE(type->FindField("clip")->set(&source, "Audio/half.wav", ctx));
    platform::Json result;
    std::string error;
    // Operations take their arguments as a JSON array, empty here, and hand back the result and
    // any error text through the last two parameters.
    ASSERT_TRUE(type->FindOperation("Play")->call(&source, platform::Json::array(), result, error))
        << error;
    ASSERT_TRUE(
        type->FindOperation("IsPlaying")->call(&source, platform::Json::array(), result, error))
        << error;
    EXPECT_EQ(result, true);
}

}  // namespace
}  // namespace longhaul_test
