// A language file of the game ({"list": [{"key", "text"}...]}) with some texts set, every
// other entry and the file's layout left as they were.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::jobgen {

class LanguageFile {
public:
    // The file's text with each key's text replaced, in place, or added at the end of the
    // list when the key is new; empty, with a reason in error, when the file is not a
    // language file.
    static std::optional<std::string> WithTexts(
        const std::string& fileText, const std::vector<std::pair<std::string, std::string>>& texts,
        std::string& error);
};

}  // namespace game::jobgen
