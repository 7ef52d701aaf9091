// The committed radio clips decode as the game loads them: the layout the programme expects,
// lengths in range, loud but not clipped, and no silence inside them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/audio/AudioClip.h"

namespace {

// Checks the finished Ogg files as the game's own decoder sees them. AllClips lists each file with
// its expected format and limits, and one parameterised test loads it and measures length, peak
// and windowed loudness. The files are read from the source tree, so new output counts once it is
// placed there.
std::shared_ptr<const platform::AudioClip> LoadCommitted(const std::string& file) {
    std::ifstream in(LONGHAUL_SOURCE_DIR "/content/resources/Sounds/Radio/" + file,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return platform::AudioClip::Decode(bytes.str(), file);
}

struct ClipCase {
    std::string file;
    int channels;
    int sampleRate;
    float minSeconds, maxSeconds;
    float window;     // seconds over which the sound must never fall silent
    float fadeAtEnd;  // seconds at the end left out of that
};

// GoogleTest finds this overload by argument lookup and shows the file name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.file; }

std::vector<ClipCase> AllClips() {
    std::vector<ClipCase> cases;
    for (int i = 1; i <= 5; ++i) {
        cases.push_back(
            {"Songs/song_0" + std::to_string(i) + ".ogg", 2, 44100, 45, 90, 1.0f, 3.0f});
    }
    for (const char* language : {"En", "Pt"}) {
        for (int i = 1; i <= 6; ++i) {
            cases.push_back({std::string(language) + "/locution_0" + std::to_string(i) + ".ogg", 1,
                             22050, 3, 12, 0.75f, 0.4f});
        }
    }
    return cases;
}

class RadioFiles : public ::testing::TestWithParam<ClipCase> {};

TEST_P(RadioFiles, LayoutLengthAndLevel) {
    const ClipCase& c = GetParam();
    const auto clip = LoadCommitted(c.file);
    // An assertion, because the lines below dereference the clip.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.sampleRate);
    EXPECT_GE(clip->Length(), c.minSeconds);
    EXPECT_LE(clip->Length(), c.maxSeconds);

    int peak = 0;
    // Widening to int first lets -32768 become 32768, which a 16-bit value can't hold.
    for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(int{s}));
    EXPECT_GT(peak, 12000) << "too quiet beside the engine";
    EXPECT_LT(peak, 32767) << "clipped";

    // Each window's loudness above -50 dBFS: no gap between lines or sections.
    const auto& samples = clip->Samples();
    // Counts interleaved samples, so a one-second stereo window is 44100 * 2 = 88200 values.
    const auto window = static_cast<std::size_t>(c.window * c.sampleRate) * c.channels;
    const auto end = samples.size() - static_cast<std::size_t>(c.fadeAtEnd * c.sampleRate) *
                                          static_cast<std::size_t>(c.channels);
    // Windows overlap by half, so a gap straddling the edge of one window lies nearer the middle
    // of the next.
    for (std::size_t from = 0; from + window <= end; from += window / 2) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / static_cast<double>(window));
        // -50 dB is a factor of 10^(-50/20), about 0.00316, so the threshold is an RMS of roughly
        // 104.
        EXPECT_GT(rms, 32767 * 0.00316) << "silent at " << from / c.channels / c.sampleRate << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Committed, RadioFiles, ::testing::ValuesIn(AllClips()),
                         [](const ::testing::TestParamInfo<ClipCase>& c) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is dropped and the slash replaced: "Songs/song_01.ogg"
                             // becomes "Songs_song_01".
                             std::string name = c.param.file.substr(0, c.param.file.find('.'));
                             for (char& ch : name) {
                                 if (ch == '/') ch = '_';
                             }
                             return name;
                         });

}  // namespace
