// The typed reads and writes shared by every settings store.
#include "SettingsStore.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

// A value of another type reads as the neutral value of the asked type.
template <typename T>
T ReadAs(const std::optional<SettingValue>& value) {
    if (value) {
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
    }
    return T{};
}

}  // namespace

int SettingsStore::GetInt(std::string_view key) const { return ReadAs<int>(Find(key)); }

float SettingsStore::GetFloat(std::string_view key) const { return ReadAs<float>(Find(key)); }

std::string SettingsStore::GetString(std::string_view key) const {
    return ReadAs<std::string>(Find(key));
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
    // The database cannot hold NaN (it would come back as a null), so no store takes it.
    if (std::isnan(value)) {
        Log::Warning("settings: refused to store NaN for key '", key, "'");
        return;
    }
    Write(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

}  // namespace platform
