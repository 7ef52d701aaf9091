// The persistent key-value settings the game reads and writes: typed ints, floats and strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One stored value; the alternative is the type the key was last written with.
using SettingValue = std::variant<int, float, std::string>;

// A key holds one typed value and the last write decides its type: SetInt over a string key
// makes it an int key. Reads never fail:
//   - an absent key reads 0, 0.0f or "";
//   - a key of another type also reads 0, 0.0f or "" (GetInt of a float key is 0, not the
//     truncated float; GetString of an int key is "", not its digits), so a renamed or
//     retyped setting falls back to its default instead of being reinterpreted;
//   - a stored value that cannot be read back (written by something else, out of range)
//     counts as absent for the typed reads and Find, and is logged.
// HasKey is true for a key of any type. NaN is not a storable float: SetFloat(key, NaN) logs
// and leaves the key as it was. A store is used from one thread.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The value with its type, for the console's dump; none when absent or unreadable.
    virtual std::optional<SettingValue> Find(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every key, in byte order.
    virtual std::vector<std::string> Keys() const = 0;

protected:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = default;
    SettingsStore& operator=(const SettingsStore&) = default;

private:
    virtual void Write(std::string_view key, SettingValue value) = 0;
};

}  // namespace platform
