// The programme on the physics step: announcer clip, song, announcer clip …, never the same
// clip twice in a row, the short and empty lists, the on/off switch and the panel's pause.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "RadioFixture.h"
#include "game/core/Constants.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game::test {
namespace {

using RadioProgrammeTest = RadioFixture;

const std::string kAbsentSong = "Sounds/Radio/Songs/absent.ogg";

TEST_F(RadioProgrammeTest, AnnouncerClipsAndSongsTakeTurnsWithoutImmediateRepeats) {
    StartScene();
    ASSERT_TRUE(RunUntilPlayed(40));
    std::set<std::string> heard;
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(IsLocution(played[i]), i % 2 == 0) << "clip " << i << ": " << played[i];
        if (i >= 2) {
            EXPECT_NE(played[i], played[i - 2]) << "clip " << i << " repeats";
        }
        heard.insert(played[i]);
    }
    // Every clip of the English programme comes round.
    EXPECT_EQ(heard.size(), 7u);
}

TEST_F(RadioProgrammeTest, TheFirstAnnouncerClipCanBeAnyOfTheList) {
    std::set<std::string> firsts;
    StartScene();
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        runtime->Seed(seed);
        radio->SeedDraws();
        radio->lastSelectedLocutionIndex = -1;
        firsts.insert(*radio->GetLocution());
    }
    EXPECT_EQ(firsts.size(), 3u);
}

// The traffic draws from the runtime's source too: a radio drawing from it would move the
// traffic whenever it is on or its clips change.
TEST_F(RadioProgrammeTest, TheProgrammeLeavesTheRuntimesRandomSourceAlone) {
    StartScene();
    const std::mt19937 before = runtime->Random();
    ASSERT_TRUE(RunUntilPlayed(12));
    EXPECT_TRUE(runtime->Random() == before);
}

TEST_F(RadioProgrammeTest, ShortListsKeepTheOrderAndEmptyOnesEndTheProgramme) {
    struct Case {
        const char* what;
        int locutions, songs;
        std::size_t clips;  // how many start within the frames run
    };
    const Case cases[] = {
        {"one announcer clip before every song", 1, 3, 12},
        {"one song after every announcer clip", 2, 1, 12},
        {"one of each", 1, 1, 12},
        {"no songs: announcer clips only", 2, 0, 12},
        {"no announcer clips: songs only", 0, 2, 12},
    };
    for (const Case& c : cases) {
        RadioRig f;
        f.radio->listOfLocutionsEn.resize(static_cast<std::size_t>(c.locutions));
        f.radio->listOfSongsEn.resize(static_cast<std::size_t>(c.songs));
        f.StartScene();
        ASSERT_TRUE(f.RunUntilPlayed(c.clips)) << c.what;
        for (std::size_t i = 0; i < f.played.size(); ++i) {
            const bool locution = IsLocution(f.played[i]);
            if (c.songs == 0) {
                EXPECT_TRUE(locution) << c.what << ", clip " << i;
            } else if (c.locutions == 0) {
                EXPECT_FALSE(locution) << c.what << ", clip " << i;
            } else {
                EXPECT_EQ(locution, i % 2 == 0) << c.what << ", clip " << i;
            }
        }
    }
}

TEST_F(RadioProgrammeTest, WithEveryClipMissingNothingPlaysAndEachIsLoggedOnce) {
    radio->listOfLocutionsEn = {"Sounds/Radio/En/absent_01.ogg", "Sounds/Radio/En/absent_02.ogg"};
    radio->listOfSongsEn = {"Sounds/Radio/Songs/absent_01.ogg"};
    StartScene();
    Frames(60);
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(output->audioSource->IsPlaying());
    EXPECT_FALSE(radio->GetSong().has_value());
    int logged = 0;
    for (const platform::LogLine& line : platform::Log::Lines()) {
        if (line.text.find("absent_0") != std::string::npos) ++logged;
    }
    EXPECT_EQ(logged, 3);
}

TEST_F(RadioProgrammeTest, AMissingClipIsLeftOutAndTheOthersPlay) {
    radio->listOfSongsEn.insert(radio->listOfSongsEn.begin(), kAbsentSong);
    StartScene();
    ASSERT_TRUE(RunUntilPlayed(30));
    for (const std::string& clip : played) EXPECT_EQ(clip.find("absent"), std::string::npos);
    EXPECT_EQ(radio->listOfSongs.size(), 4u);
}

TEST_F(RadioProgrammeTest, SwitchingOffHaltsTheProgrammeAndOnRestartsTheSameClip) {
    StartScene();
    ASSERT_TRUE(RunUntilPlayed(2));  // a song has begun
    Frames(3);
    const std::string song = played.back();
    panel->SetActive(true);  // the switch is on the panel
    toggle->Tap();
    EXPECT_FALSE(RadioController::radioOn);
    EXPECT_EQ(textOnOff->text, "Radio off");
    Frames(120);  // far past the song's end: no finish event, nothing new
    EXPECT_EQ(played.size(), 2u);
    EXPECT_FALSE(output->audioSource->IsPlaying());

    toggle->Tap();
    EXPECT_EQ(textOnOff->text, "Radio on");
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played.back(), song);
    EXPECT_FLOAT_EQ(output->audioSource->Time(), 0.0f);
    // The programme goes on after it with an announcer clip.
    ASSERT_TRUE(RunUntilPlayed(4));
    EXPECT_TRUE(IsLocution(played.back()));
}

TEST_F(RadioProgrammeTest, ARadioSwitchedOffBeforeTheDriveStartsItsProgrammeWhenSwitchedOn) {
    RadioController::radioOn = false;
    StartScene();
    Frames(30);
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(textOnOff->text, "Radio off");
    panel->SetActive(true);
    toggle->Tap();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(IsLocution(played[0]));
}

TEST_F(RadioProgrammeTest, ThePanelStopsTheClockAndTheNextClipWaitsForItsClose) {
    StartScene();
    ASSERT_EQ(played.size(), 1u);
    radio->OnButtonRadioSetupClicked();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    Frames(60);  // the announcer clip ends while the game stands still
    EXPECT_FALSE(output->audioSource->IsPlaying());
    EXPECT_EQ(played.size(), 1u);

    radio->OnButtonOkClicked();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
    Frames(2);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FALSE(IsLocution(played[1]));
}

TEST_F(RadioProgrammeTest, AnInactiveRadioNoLongerFollowsTheOutput) {
    StartScene();
    ASSERT_EQ(played.size(), 1u);
    radio->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(played.size(), 1u);
}

}  // namespace
}  // namespace game::test
