// Reading language files without trusting them.
#include "ListOfTextNod.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace game {

// Turns the bytes of a language file into a table in three checks: valid JSON, a "list" array,
// then each entry by itself. The first two failures return the table still empty, while a bad
// entry costs only itself.
ListOfTextNod ListOfTextNod::Parse(std::string_view text, std::string_view source) {
    using platform::Json;
    ListOfTextNod table;
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        platform::Log::Warning("language file ", source, ": not valid JSON; no texts loaded");
        return table;
    }
    // A root that is not an object yields end(), so one test covers both a wrong root and a
    // missing list.
    auto list = document.is_object() ? document.find("list") : document.end();
    if (list == document.end() || !list->is_array()) {
        platform::Log::Warning("language file ", source, ": no \"list\" array; no texts loaded");
        return table;
    }
    std::size_t skipped = 0;
    for (const Json& entry : *list) {
        auto key = entry.is_object() ? entry.find("key") : entry.end();
        auto value = entry.is_object() ? entry.find("text") : entry.end();
        // The end() tests must come first, because the iterators may not be dereferenced without
        // them.
        if (key == entry.end() || value == entry.end() || !key->is_string() ||
            !value->is_string()) {
            ++skipped;
            continue;
        }
        // Repeated keys are all kept, in file order.
        table.list.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    if (skipped > 0) {
        platform::Log::Warning("language file ", source, ": skipped ", skipped,
                               " entries that are not a string key and text");
    }
    return table;
}

LONGHAUL_REGISTER_RECORD(ListOfTextNod) { type.Field("list", &ListOfTextNod::list); }

}  // namespace game
