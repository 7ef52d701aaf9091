// The list's record: read without trusting it, and never written back because it was unreadable.
#include "TruckCustomizationList.h"

#include "game/core/Constants.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/settings/Prefs.h"

namespace game {
namespace {

using platform::Json;

// Carries the slot list between preference text and memory, one record per truck index. Faults are
// contained at two levels: an unreadable record gives no slots, while a bad slot inside a good
// record loads empty on its own. Parse then pads the result, so callers get at least the slots
// they asked for. Loading writes nothing; the stored text is replaced by Save.
std::vector<TruckCustomization> ReadSlots(std::string_view text, const std::string& where) {
    // Checked first, so that an overlong text never reaches the parser.
    if (text.size() > TruckCustomizationList::kMaxRecordLength) {
        platform::Log::Warning(where, ": ", text.size(), " characters is longer than a record; ",
                               "the slots load empty");
        return {};
    }
    std::string error;
    const std::optional<Json> record = platform::JsonReader::Parse(text, error);
    if (!record) {
        platform::Log::Warning(where, ": not JSON (", error, "); the slots load empty");
        return {};
    }
    const auto list =
        record->is_object() ? record->find("listOfTruckCustomization") : record->end();
    // The object test is repeated first so that `list` is not dereferenced for a record of another
    // kind.
    if (!record->is_object() || list == record->end() || !list->is_array()) {
        platform::Log::Warning(where, ": no slot list; the slots load empty");
        return {};
    }
    std::vector<TruckCustomization> slots;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A faulty slot still takes its place, so those after it keep their index.
        slots.push_back(
            TruckCustomization::FromJson((*list)[i], where + ", slot " + std::to_string(i)));
    }
    return slots;
}

}  // namespace

std::string TruckCustomizationList::ToText() const {
    Json slots = Json::array();
    for (const TruckCustomization& slot : listOfTruckCustomization) slots.push_back(slot.ToJson());
    // The -1 writes a single line, and `replace` substitutes invalid UTF-8, where the default
    // handler would throw.
    return Json{{"listOfTruckCustomization", std::move(slots)}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

TruckCustomizationList TruckCustomizationList::Parse(std::string_view text, std::size_t slotCount,
                                                     const std::string& where) {
    TruckCustomizationList list;
    if (!text.empty()) list.listOfTruckCustomization = ReadSlots(text, where);
    // Only grows the list: 2 stored slots become 4 when 4 are asked for, but 6 stay 6.
    if (list.listOfTruckCustomization.size() < slotCount)
        list.listOfTruckCustomization.resize(slotCount);
    return list;
}

TruckCustomizationList TruckCustomizationList::Load(int truckIndex, std::size_t slotCount) {
    const std::string key = Constants::CustomizationTruckKey(truckIndex);
    return Parse(platform::Prefs::GetString(key), slotCount, key);
}

void TruckCustomizationList::Save(int truckIndex) const {
    platform::Prefs::SetString(Constants::CustomizationTruckKey(truckIndex), ToText());
}

}  // namespace game
