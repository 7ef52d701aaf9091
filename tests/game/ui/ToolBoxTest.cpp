// Line-break markers in looked-up texts.
#include <gtest/gtest.h>

#include "game/ui/ToolBox.h"

namespace game {
namespace {

// Checks that ToolBox::FormatText turns each exact lower-case <br> into one newline and leaves
// other text alone, such as <BR>, <br/>, an unfinished <br or a stray bracket beside a marker.
TEST(ToolBoxTest, EveryBreakMarkerBecomesANewline) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"no marker", "no marker"},
        {"Reward<br>Penalty<br>Profit", "Reward\nPenalty\nProfit"},
        {"<br><br>", "\n\n"},
        {"<br>>", "\n>"},
        {"<<br>", "<\n"},
        {"<br", "<br"},
        {"<BR> and <br/>", "<BR> and <br/>"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(ToolBox::FormatText(text), expected) << text;
}

}  // namespace
}  // namespace game
