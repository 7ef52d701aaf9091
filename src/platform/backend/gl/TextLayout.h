// Text runs broken into lines and glyph quads with the font atlas: what the user interface's
// labels and the world's text meshes both draw.
#pragma once

#include <vector>

#include "FontAtlas.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextMarkup.h"

namespace platform {

// One glyph's rectangle in layout pixels (origin bottom-left, y up) and its atlas corners.
struct PlacedGlyph {
    Vec2 lo{0}, hi{0};
    Vec2 uvMin{0}, uvMax{0};  // the atlas keeps rows top-down: uvMin.y is the glyph's top
    Color color;
};

class TextLayout {
public:
    // Words wrap at `wrapWidth` pixels (0: never); newlines always break.
    TextLayout(FontAtlas& font, const std::vector<TextRun>& runs, int pixelSize, float wrapWidth);

    // The widest line by the lines' height.
    Vec2 Size() const;
    // The glyphs with the block placed in a box of `box` pixels as `anchor` says; each line
    // aligns left, centre or right within the box as well.
    std::vector<PlacedGlyph> Place(Vec2 box, TextAnchor anchor) const;
    // Where `anchor` is on a box: its left, centre or right and its top, middle or bottom.
    static Vec2 AnchorPoint(Vec2 box, TextAnchor anchor);

private:
    struct Char {
        char32_t codePoint;
        Color color;
    };
    struct Line {
        std::vector<Char> chars;
        float width = 0;
    };

    FontAtlas& font_;
    int pixelSize_;
    std::vector<Line> lines_;
};

}  // namespace platform
