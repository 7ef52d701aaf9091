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
};

}  // namespace game
