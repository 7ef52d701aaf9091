// Colour mark-up: well-formed tags colour their text, anything malformed stays plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextMarkup.h"

namespace platform::test {
namespace {

const Color kBase{0.2f, 0.2f, 0.2f, 0.5f};
const Color kRed{1, 0, 0, 0.5f};  // tags keep the base alpha
const Color kGreen{0, 1, 0, 0.5f};

// Neighbouring runs of one colour merge, empty runs are dropped, and a closing tag brings back the
// enclosing colour. An eight-digit tag multiplies the base alpha: 0x80 gives 0.5 * 128 / 255,
// about 0.251.
TEST(TextMarkupTest, SplitsTextIntoColouredRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"", {}},
        {"plain", {{"plain", kBase}}},
        {"Fine: <color=#FF0000>$ 120.00</color>", {{"Fine: ", kBase}, {"$ 120.00", kRed}}},
        {"<color=#ff0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 0.5f * 128.0f / 255.0f}}}},
        {"<color=#FF0000></color>", {}},
        {"ação <color=#00FF00>à vista</color>", {{"ação ", kBase}, {"à vista", kGreen}}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextMarkup::Parse(c.text, kBase), c.runs) << c.text;
}

TEST(TextMarkupTest, MalformedMarkupIsKeptAsPlainText) {
    const char* cases[] = {
        "<color=#FF0000>never closed", "stray </color> close",
        "<color=#FF00>short</color>",  "<color=#GG0000>not hex</color>",
        "<color=red>named</color>",    "<color=#FF0000",
        "<<>>< color=#FF0000>x",       "<",
        "</color><color=#FF0000>",
    };
    for (const char* text : cases) {
        std::vector<TextRun> runs = TextMarkup::Parse(text, kBase);
        // Asserted, because the next line reads the first run.
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0], (TextRun{text, kBase})) << text;
    }
}

// A closing tag pairs with the nearest open one, so in the second text the outer tag is left over.
TEST(TextMarkupTest, OnlyTheUnpairedTagOfAMixShowsAsText) {
    EXPECT_EQ(TextMarkup::Parse("<color=#FF0000>a</color></color>", kBase),
              (std::vector<TextRun>{{"a", kRed}, {"</color>", kBase}}));
    EXPECT_EQ(TextMarkup::PlainText("<color=#FF0000>x<color=#00FF00>y</color>"),
              "<color=#FF0000>xy");
}

TEST(TextMarkupTest, AnyBytesParseWithoutFault) {
    std::string bytes;
    // Includes the zero byte, which a plain C string could not carry.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    bytes += "<color=#\xff\xfe\xfd\xfc\xfb\xfa></color><color=#";
    std::string joined;
    for (const TextRun& run : TextMarkup::Parse(bytes, kBase)) joined += run.text;
    EXPECT_EQ(joined, bytes);
}

}  // namespace
}  // namespace platform::test
