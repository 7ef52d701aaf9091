// Splits label text with `<color=#RRGGBB>` (or #RRGGBBAA) mark-up into coloured runs.
// Tags nest; a tag that is malformed or has no partner is shown as the plain text it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class TextMarkup {
public:
    // Runs in order, adjacent runs of one colour merged, none empty. Untagged text takes
    // `base`; a tag's colour replaces red, green and blue and multiplies base alpha.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text as the player reads it, mark-up removed.
    static std::string PlainText(std::string_view text);
};

}  // namespace platform
