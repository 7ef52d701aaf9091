// `pref:KEY`: a stored setting read as a number, a string or null, and written from one.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

class SettingsStore;

Json ReadSetting(const SettingsStore& store, const std::string& key);
// A whole number is stored as an int, another number as a float, null deletes the key.
bool WriteSetting(SettingsStore& store, const std::string& key, const Json& value,
                  std::string& error);

}  // namespace platform
