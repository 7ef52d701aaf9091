// Text helpers applied to every looked-up text.
#pragma once

#include <string>
#include <string_view>

namespace game {

class ToolBox {
public:
    ToolBox() = delete;

    // `text` with every "<br>" turned into a newline.
    static std::string FormatText(std::string_view text);
    // Every `placeholder` in `text` becomes `value`.
    static void Replace(std::string& text, std::string_view placeholder, std::string_view value);
};

}  // namespace game
