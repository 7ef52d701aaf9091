// Line-break markers of the language files.
#include "ToolBox.h"

#include "platform/core/Reflection.h"

namespace game {

std::string ToolBox::FormatText(std::string_view text) {
    constexpr std::string_view kBreak = "<br>";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0;;) {
        std::size_t found = text.find(kBreak, at);
        out += text.substr(at, found - at);
        if (found == std::string_view::npos) return out;
        out += '\n';
        at = found + kBreak.size();
    }
}

LONGHAUL_REGISTER_TYPE(ToolBox) {
    type.StaticOperation(
        "FormatText", +[](std::string text) { return ToolBox::FormatText(text); });
}

}  // namespace game
