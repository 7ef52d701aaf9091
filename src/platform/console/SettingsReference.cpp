// Stored settings through the console, by the JSON type of the value.
#include "platform/console/SettingsReference.h"

#include <variant>

#include "platform/settings/SettingsStore.h"

namespace platform {

// Moves stored settings to and from JSON: reading copies whichever type the store holds into a
// Json, which stays null for a missing key, and writing picks the store's setter from the JSON
// type.
Json ReadSetting(const SettingsStore& store, const std::string& key) {
    auto found = store.Find(key);
    Json out;
    if (found) std::visit([&](const auto& v) { out = v; }, *found);
    return out;
}

bool WriteSetting(SettingsStore& store, const std::string& key, const Json& value,
                  std::string& error) {
    // is_number() is true of integers too, so this test has to come first: 5 is stored as an int,
    // 5.0 as a float.
    if (value.is_number_integer()) store.SetInt(key, value.get<int>());
    else if (value.is_number()) store.SetFloat(key, value.get<float>());
    else if (value.is_string()) store.SetString(key, value.get<std::string>());
    else if (value.is_null()) store.DeleteKey(key);
    else {
        error = "a stored setting is a number or a string";
        return false;
    }
    return true;
}

}  // namespace platform
