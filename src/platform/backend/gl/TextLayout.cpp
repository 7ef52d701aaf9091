// Greedy word wrapping on glyph advances, then lines stacked from the block's top.
#include "TextLayout.h"

namespace platform {
namespace {

// Column and row of an anchor (0 left/upper, 1 centre/middle, 2 right/lower); a value from
// outside the enumeration (scene files store integers) centres.
std::pair<int, int> ColumnAndRow(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    if (index < 0 || index > static_cast<int>(TextAnchor::LowerRight))
        index = static_cast<int>(TextAnchor::MiddleCenter);
    // Index 5, for example, gives column 2 and row 1.
    return {index % 3, index / 3};
}

}  // namespace

TextLayout::TextLayout(FontAtlas& font, const std::vector<TextRun>& runs, int pixelSize,
                       float wrapWidth)
    : font_(font), pixelSize_(pixelSize), lines_(1) {
    std::vector<Char> word;
    float wordWidth = 0;
    auto flushWord = [&] {
        Line& line = lines_.back();
        // A word that does not fit moves to a new line, and the spaces before it no longer count
        // in the old line's width. With a wrap width of 100, a line of 70 ending in a space of 5
        // and a word of 40 become lines of 65 and 40. On an empty line a word is placed however
        // wide it is.
        if (!line.chars.empty() && line.width + wordWidth > wrapWidth && wrapWidth > 0) {
            while (!line.chars.empty() && line.chars.back().codePoint == U' ') {
                line.width -= font_.Get(U' ', pixelSize_).advance;
                line.chars.pop_back();
            }
            lines_.emplace_back();
        }
        // Looked up again, because adding a line may move the others and leave the reference above
        // dangling.
        lines_.back().chars.insert(lines_.back().chars.end(), word.begin(), word.end());
        lines_.back().width += wordWidth;
        word.clear();
        wordWidth = 0;
    };
    for (const TextRun& run : runs) {
        for (char32_t cp : FontAtlas::DecodeUtf8(run.text)) {
            if (cp == U'\n') {
                flushWord();
                lines_.emplace_back();
                continue;
            }
            // The word carries on across runs, so a change of colour inside it gives no place to
            // wrap.
            word.push_back({cp, run.color});
            wordWidth += font_.Get(cp, pixelSize_).advance;
            if (cp == U' ') flushWord();
        }
    }
    flushWord();
}

Vec2 TextLayout::Size() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return {widest, font_.LineHeight(pixelSize_) * static_cast<float>(lines_.size())};
}

Vec2 TextLayout::AnchorPoint(Vec2 box, TextAnchor anchor) {
    const auto [column, row] = ColumnAndRow(anchor);
    // Row 0 is the top while y points up, hence 2 - row: the lower right of a 200 by 100 box is
    // (200, 0).
    return {box.x * static_cast<float>(column) * 0.5f, box.y * static_cast<float>(2 - row) * 0.5f};
}

std::vector<PlacedGlyph> TextLayout::Place(Vec2 box, TextAnchor anchor) const {
    const auto [column, row] = ColumnAndRow(anchor);
    const float lineHeight = font_.LineHeight(pixelSize_);
    const float ascender = font_.Ascender(pixelSize_);
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    // The top edge of the first line. For a block 40 high in a box of 100 it is 100, 70 or 40 for
    // the upper, middle and lower rows.
    float top = row == 0 ? box.y : row == 1 ? (box.y + blockHeight) * 0.5f : blockHeight;
    std::vector<PlacedGlyph> glyphs;
    for (const Line& line : lines_) {
        float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        const float baseline = top - ascender;
        for (const Char& ch : line.chars) {
            const Glyph& g = font_.Get(ch.codePoint, pixelSize_);
            // Glyphs without width, such as a space, get no quad but still advance the pen.
            if (g.size.x > 0) {
                Vec2 lo(x + g.bearing.x, baseline + g.bearing.y - g.size.y);
                glyphs.push_back({lo, lo + g.size, g.uvMin, g.uvMax, ch.color});
            }
            x += g.advance;
        }
        top -= lineHeight;
    }
    return glyphs;
}

}  // namespace platform
