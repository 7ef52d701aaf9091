// The no-repeat rules on their own: the announcer's move to the next clip and the song's
// redraw, including the lists too short for the redraw to end.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/radio/RadioPick.h"

namespace game::test {
namespace {

TEST(RadioPickTest, AnAnnouncerDrawOfTheLastClipMovesToTheNextOne) {
    struct Case {
        int count, last, draw;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {3, 2, 2, 0},             // the last of the list wraps to the first
        {3, 0, 0, 1},             // any other repeat moves one on
        {3, -1, 2, 2},            // nothing played yet: the draw stands
        {3, 1, 2, 2},             // a different clip: the draw stands
        {1, 0, 0, 0},             // one clip plays every time
        {0, -1, 0, std::nullopt}  // no clips: none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RadioPick::NextLocution(c.count, c.last, c.draw), c.expected)
            << c.count << " clips, last " << c.last << ", draw " << c.draw;
    }
}

// The draws come from the list; past its end the draw is wrong, so a loop that does not
// stop shows as a wrong answer instead of a hang.
struct ScriptedDraws {
    std::vector<int> values;
    std::size_t used = 0;
    int operator()() { return used < values.size() ? values[used++] : -100; }
};

TEST(RadioPickTest, ASongDrawIsRedrawnUntilItDiffersFromTheLastSong) {
    struct Case {
        int count, last;
        std::vector<int> draws;
        std::optional<int> expected;
        std::size_t drawsUsed;
    };
    const Case cases[] = {
        {4, 1, {1, 1, 3}, 3, 3},
        {4, -1, {1}, 1, 1},
        {2, 0, {0, 1}, 1, 2},
        // One song: it plays again, with no draw that could never differ.
        {1, 0, {0, 0, 0}, 0, 0},
        // No songs: none, where the redraw would index an empty list.
        {0, -1, {0}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws{c.draws};
        EXPECT_EQ(RadioPick::NextSong(c.count, c.last, std::ref(draws)), c.expected)
            << c.count << " songs, last " << c.last;
        EXPECT_EQ(draws.used, c.drawsUsed) << c.count << " songs, last " << c.last;
    }
}

}  // namespace
}  // namespace game::test
