// The committed sounds load as the game plays them, and the pump's run loops without a click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "platform/audio/AudioClip.h"

namespace {

std::shared_ptr<const platform::AudioClip> LoadCommitted(const std::string& file) {
    std::ifstream in(LONGHAUL_SOURCE_DIR "/content/resources/Sounds/" + file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return platform::AudioClip::Decode(bytes.str(), file);
}

struct SoundCase {
    const char* file;
    float minSeconds;
    float maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

class SoundFiles : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFiles, DecodeMonoAt22050WithSoundInThem) {
    const auto clip = LoadCommitted(GetParam().file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_GE(clip->Length(), GetParam().minSeconds);
    EXPECT_LE(clip->Length(), GetParam().maxSeconds);
    int peak = 0;
    for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(int{s}));
    EXPECT_GT(peak, 8000) << "too quiet to hear over the engine";
}

INSTANTIATE_TEST_SUITE_P(Committed, SoundFiles,
                         ::testing::Values(SoundCase{"GasPump.wav", 1.5f, 3.0f},
                                           SoundCase{"GasPumpFinished.wav", 0.8f, 2.0f},
                                           SoundCase{"IndicatorClick.wav", 0.01f, 0.08f}),
                         [](const ::testing::TestParamInfo<SoundCase>& c) {
                             std::string name = c.param.file;
                             return name.substr(0, name.find('.'));
                         });

// A looping source jumps from the last sample to the first: that jump must be no bigger than
// the sound's ordinary steps, or the hum ticks once per loop.
TEST(SoundFiles, PumpLoopPointIsSeamless) {
    const auto clip = LoadCommitted("GasPump.wav");
    ASSERT_NE(clip, nullptr);
    const auto& s = clip->Samples();
    ASSERT_GT(s.size(), 2u);
    long long sumSteps = 0;
    for (size_t i = 1; i < s.size(); ++i) sumSteps += std::abs(s[i] - s[i - 1]);
    const double meanStep = static_cast<double>(sumSteps) / static_cast<double>(s.size() - 1);
    EXPECT_LT(std::abs(s.front() - s.back()), 2 * meanStep);
}

}  // namespace
