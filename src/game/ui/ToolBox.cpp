// Line-break markers and placeholders of the language files.
#include "ToolBox.h"

#include "platform/core/Reflection.h"

namespace game {

std::string ToolBox::FormatText(std::string_view text) {
    constexpr std::string_view kBreak = "<br>";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0;;) {
        std::size_t found = text.find(kBreak, at);
        // With no marker left, found is npos and substr clamps the count to the end, so the tail
        // is copied: "a<br>b" gives "a", a newline, then "b".
        out += text.substr(at, found - at);
        if (found == std::string_view::npos) return out;
        out += '\n';
        at = found + kBreak.size();
    }
}

void ToolBox::Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder matches at every position, so the loop below would never end.
    if (placeholder.empty()) return;
    // The search resumes past the inserted value, so a value that holds the placeholder itself is
    // not replaced again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

LONGHAUL_REGISTER_TYPE(ToolBox) {
    type.StaticOperation(
        "FormatText", +[](std::string text) { return ToolBox::FormatText(text); });
}

}  // namespace game
