// Label drawing data.
#include "Text.h"

#include "platform/core/Reflection.h"

namespace platform {

// Keeps the label split into coloured runs and hands them to the draw item. Runs() refills its
// mutable cache when text, colour or richText differs from the last parse, and DescribeContent
// tints the result.
const std::vector<TextRun>& Text::Runs() const {
    if (!parsed_ || parsedText_ != text || !(parsedColor_ == color) || parsedRich_ != richText) {
        parsed_ = true;
        parsedText_ = text;
        parsedColor_ = color;
        parsedRich_ = richText;
        runs_.clear();
        if (!richText) {
            if (!text.empty()) runs_.push_back({text, color});
        } else {
            runs_ = TextMarkup::Parse(text, color);
        }
    }
    return runs_;
}

void Text::DescribeContent(const UiRect&, Color multiply, UiDrawItem& item) const {
    item.kind = UiDrawKind::Text;
    item.fontSize = fontSize;
    item.alignment = alignment;
    // The item gets its own copy: tinting the cached runs would multiply the colours again on each
    // draw.
    item.runs = Runs();
    for (TextRun& run : item.runs) run.color = Multiply(run.color, multiply);
}

LONGHAUL_REGISTER_TYPE(Text) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText);
}

}  // namespace platform
