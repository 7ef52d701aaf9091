// Clip decoding from WAV and Ogg images, refusal of what cannot be played, and loading by
// resource path.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "AudioFixture.h"
#include "SoundFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace longhaul_test {
namespace {

using platform::AudioClip;

// Checks what AudioClip makes of sound bytes, both handed straight to Decode and found by Load
// under a resource path. The sounds are generated with Tone and packed by WavBytes or OggBytes, so
// the expected samples are known without stored sound files; a Layout describes one such WAV.
// Decode is tested without a runtime, while the loading tests write their files into the fixture's
// folder and start a runtime with no sound output. A refusal shows as a null clip and a log line,
// so the log is cleared before the checks that read it.
struct Layout {
    int channels;
    int sampleRate;
    float seconds;
};

class AudioClipWav : public ::testing::TestWithParam<Layout> {};

TEST_P(AudioClipWav, DecodesSamplesAndLayout) {
    const Layout l = GetParam();
    std::vector<int16_t> samples = Tone(l.channels, l.sampleRate, l.seconds);
    auto clip = AudioClip::Decode(WavBytes(samples, l.channels, l.sampleRate), "tone.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), l.channels);
    EXPECT_EQ(clip->SampleRate(), l.sampleRate);
    // The tolerance of one millisecond is as long as the shortest clip, 48 samples at 48000 Hz, so
    // for that one the exact check is the sample comparison below.
    EXPECT_NEAR(clip->Length(), l.seconds, 1e-3);
    EXPECT_EQ(clip->Samples(), samples);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AudioClipWav,
                         ::testing::Values(Layout{1, 8000, 0.5f}, Layout{2, 22050, 0.25f},
                                           Layout{1, 48000, 0.001f}),
                         [](const auto& layout) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ. The first layout becomes 1ch8000Hz.
                             return std::to_string(layout.param.channels) + "ch" +
                                    std::to_string(layout.param.sampleRate) + "Hz";
                         });

TEST(AudioClipOgg, DecodesVorbisWrittenByLibsndfile) {
    std::vector<int16_t> samples = Tone(2, 44100, 0.25f);
    std::string ogg = OggBytes(samples, 2, 44100);
    // Empty bytes mean that the encoder is not available, so the test stops here with that reason
    // instead of blaming the decoder.
    ASSERT_FALSE(ogg.empty()) << "libsndfile here cannot write Ogg Vorbis";
    ASSERT_EQ(ogg.substr(0, 4), "OggS");
    auto clip = AudioClip::Decode(ogg, "tone.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    // Vorbis is lossy, so the samples are not compared with the tone, and the length is allowed to
    // be off by a hundredth of a second.
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
}

struct BadBytes {
    const char* label;
    std::string bytes;
};

std::vector<BadBytes> BadInputs() {
    std::string wav = WavBytes(Tone(1, 8000, 0.1f), 1, 8000);
    // The cases fail at different depths: nothing at all, no known signature, a header cut at 20
    // bytes where a plain WAV needs 44, a whole header with no sound, a well-formed file with more
    // than two channels, and an Ogg signature with only zeros behind it.
    return {
        {"empty", ""},
        {"text", "this is not a sound file"},
        {"truncated header", wav.substr(0, 20)},
        {"header without samples", WavBytes({}, 1, 8000)},
        {"three channels", WavBytes(Tone(3, 8000, 0.1f), 3, 8000)},
        {"Ogg signature only", "OggS" + std::string(60, '\0')},
    };
}

TEST(AudioClipDecode, RefusesWhatItCannotPlayWithALogLine) {
    for (const BadBytes& bad : BadInputs()) {
        SCOPED_TRACE(bad.label);
        // Cleared for each case, since all share the name bad.wav and an earlier line would
        // satisfy the check.
        platform::Log::Clear();
        EXPECT_EQ(AudioClip::Decode(bad.bytes, "bad.wav"), nullptr);
        EXPECT_TRUE(platform::Log::Contains("audio clip 'bad.wav'"));
    }
}

TEST(AudioClipDecode, DamagedFilesNeverCrash) {
    const std::string wav = WavBytes(Tone(2, 11025, 0.05f), 2, 11025);
    const std::string ogg = OggBytes(Tone(1, 8000, 0.1f), 1, 8000);
    // The fixed seed gives the same sequence of numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    // Odd rounds damage the WAV and even ones the Ogg, with one to five byte changes, and each
    // third round also cuts the tail. Round 3, for example, takes the WAV, changes bytes four
    // times and cuts it.
    for (int round = 0; round < 300; ++round) {
        std::string bytes = (round % 2 ? wav : ogg);
        // Flip a few bytes, then maybe cut the tail: the kinds of damage a disk gives.
        for (int i = 0; i < 1 + round % 5; ++i) {
            bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        // The remainder is below the current size, so at least one byte goes, and the result may
        // be empty.
        if (round % 3 == 0) bytes.resize(random() % bytes.size());
        auto clip = AudioClip::Decode(bytes, "damaged");
        // Both outcomes are fine, as damage in the sound data can leave a playable file. A clip
        // that does come back must still hold one or two channels and some frames.
        if (clip) {
            EXPECT_GE(clip->Channels(), 1);
            EXPECT_LE(clip->Channels(), 2);
            EXPECT_GT(clip->Frames(), 0);
        }
    }
}

class AudioClipLoad : public AudioFixture {};

TEST_F(AudioClipLoad, ByResourcePathSharedWhileInUse) {
    AddResource("Audio/beep.wav", WavBytes(Tone(1, 8000, 0.1f), 1, 8000));
    StartRuntime(platform::AudioDevice::Output::None);
    auto first = AudioClip::Load("Audio/beep.wav");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Audio/beep.wav");
    // The first pointer is still held, so the second load must return the same object and not an
    // equal copy.
    EXPECT_EQ(AudioClip::Load("Audio/beep.wav"), first);
}

TEST_F(AudioClipLoad, ABrokenFileIsReportedOnce) {
    // The signature is right and the rest is not, so the file looks like Ogg until it is decoded.
    AddResource("Audio/broken.ogg", "OggS and then nothing a decoder wants");
    StartRuntime(platform::AudioDevice::Output::None);
    EXPECT_EQ(AudioClip::Load("Audio/broken.ogg"), nullptr);
    // The second load fails as well but must stay quiet, so a sound asked for again and again does
    // not fill the log.
    EXPECT_EQ(AudioClip::Load("Audio/broken.ogg"), nullptr);
    int reports = 0;
    for (const auto& line : platform::Log::Lines())
        reports += line.text.find("broken.ogg") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(AudioClipLoad, MissingOrEscapingPathsReadAsNone) {
    AddResource("Audio/beep.wav", WavBytes(Tone(1, 8000, 0.1f), 1, 8000));
    StartRuntime(platform::AudioDevice::Output::None);
    // The second path leads out of the resources folder and back to the clip that exists, so a
    // null result shows that the form of the path is refused, not that the file is missing.
    for (const char* path :
         {"Audio/none.wav", "../resources/Audio/beep.wav", "/etc/passwd", "Audio\\beep.wav"}) {
        SCOPED_TRACE(path);
        platform::Log::Clear();
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_FALSE(platform::Log::Lines().empty());
    }
}

// Long clips loaded by path stay encoded for the voices to stream; what they decode to and
// how long they say they are must match decoding the file whole.
TEST_F(AudioClipLoad, LongClipsStreamShortOnesDecode) {
    struct Case {
        const char* path;
        int channels;
        float seconds;
        bool streamed;
    };
    // The limit lies somewhere between these lengths: 1.5 seconds is decoded on loading, 2.5 is
    // streamed. Both formats appear among the long ones.
    const Case cases[] = {{"Audio/long.ogg", 2, 3.5f, true},
                          {"Audio/long.wav", 1, 2.5f, true},
                          {"Audio/short.ogg", 1, 1.5f, false}};
    std::map<std::string, std::string> files;
    for (const Case& c : cases) {
        const auto samples = Tone(c.channels, 8000, c.seconds);
        // The bytes are kept so that Decode can later be given exactly what was written to the
        // file.
        files[c.path] = std::string(c.path).ends_with(".ogg") ? OggBytes(samples, c.channels, 8000)
                                                              : WavBytes(samples, c.channels, 8000);
        AddResource(c.path, files[c.path]);
    }
    StartRuntime(platform::AudioDevice::Output::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto loaded = AudioClip::Load(c.path);
        auto whole = AudioClip::Decode(files[c.path], c.path);
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(loaded->Streamed(), c.streamed);
        EXPECT_EQ(loaded->Channels(), c.channels);
        EXPECT_EQ(loaded->Frames(), whole->Frames());
        // Exact equality holds for Ogg too, because both sides decode the same encoded bytes.
        EXPECT_EQ(loaded->Samples(), whole->Samples());
    }
}

}  // namespace
}  // namespace longhaul_test
