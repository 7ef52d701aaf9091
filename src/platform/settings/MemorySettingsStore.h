// A settings store that lives only in memory, for tests and for runs that must not persist.
#pragma once

#include <functional>
#include <map>

#include "SettingsStore.h"

namespace platform {

class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<SettingValue> Find(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

private:
    void Write(std::string_view key, SettingValue value) override;

    std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace platform
