// A text label. Colour mark-up stays in `text`; Runs() splits it for drawing.
#pragma once

#include <string>
#include <vector>

#include "Graphic.h"
#include "TextMarkup.h"

namespace platform {

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;  // false shows mark-up as written

    // The label's runs in its own colour, parsed again only when the text or colour changed.
    const std::vector<TextRun>& Runs() const;

protected:
    void DescribeContent(const UiRect& rect, Color multiply, UiDrawItem& item) const override;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable Color parsedColor_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
};

}  // namespace platform
