// One entry of a language file: a lookup key and its text in that language.
#pragma once

#include <string>

namespace game {

struct TextNod {
    std::string key;
    std::string text;  // may hold "<br>" for a line break
};

}  // namespace game
