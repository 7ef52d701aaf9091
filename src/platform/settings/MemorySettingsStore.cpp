// The in-memory settings store: an ordered map from key to typed value.
#include "MemorySettingsStore.h"

namespace platform {

// Keeps settings in an ordered map that lives as long as the object. The map's transparent
// comparator lets lookups use the string_view directly, so Write builds a std::string only for a
// new key.
std::optional<SettingValue> MemorySettingsStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemorySettingsStore::DeleteAll() { values_.clear(); }

// Keys come out in sorted order and as copies, so a caller can delete settings while going through
// the list.
std::vector<std::string> MemorySettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void MemorySettingsStore::Write(std::string_view key, SettingValue value) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace platform
