// Rewrites the whole file as two-space indented JSON with UTF-8 kept as it is, the layout
// the committed language files have.
#include "LanguageFile.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game::jobgen {

std::optional<std::string> LanguageFile::WithTexts(
    const std::string& fileText, const std::vector<std::pair<std::string, std::string>>& texts,
    std::string& error) {
    using Json = nlohmann::ordered_json;
    Json file = Json::parse(fileText, nullptr, false);
    const auto isEntry = [](const Json& entry) {
        return entry.is_object() && entry.contains("key") && entry["key"].is_string();
    };
    if (file.is_discarded() || !file.is_object() || !file.contains("list") ||
        !file["list"].is_array() ||
        !std::all_of(file["list"].begin(), file["list"].end(), isEntry)) {
        error = "a language file must be a JSON object whose list holds entries with a key";
        return std::nullopt;
    }
    Json& list = file["list"];
    for (const auto& [key, text] : texts) {
        const auto entry = std::find_if(list.begin(), list.end(),
                                        [&key = key](const Json& e) { return e["key"] == key; });
        if (entry != list.end()) {
            (*entry)["text"] = text;
        } else {
            list.push_back({{"key", key}, {"text", text}});
        }
    }
    // Bytes that are not UTF-8 become U+FFFD rather than stopping the write.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace game::jobgen
