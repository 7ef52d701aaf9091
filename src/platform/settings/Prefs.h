// Static access to the settings store the runtime is using, for game code: with no store
// (a runtime without one) reads give 0 / "" and writes are dropped.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

class Prefs {
public:
    static SettingsStore* Store() {
        Runtime* rt = Runtime::Current();
        return rt ? rt->Settings() : nullptr;
    }
    static int GetInt(std::string_view key) { return Store() ? Store()->GetInt(key) : 0; }
    static float GetFloat(std::string_view key) { return Store() ? Store()->GetFloat(key) : 0.0f; }
    static std::string GetString(std::string_view key) {
        return Store() ? Store()->GetString(key) : "";
    }
    static bool HasKey(std::string_view key) { return Store() && Store()->HasKey(key); }
    static void SetInt(std::string_view key, int value) {
        if (Store()) Store()->SetInt(key, value);
    }
    static void SetFloat(std::string_view key, float value) {
        if (Store()) Store()->SetFloat(key, value);
    }
    static void SetString(std::string_view key, std::string_view value) {
        if (Store()) Store()->SetString(key, value);
    }
    static void DeleteKey(std::string_view key) {
        if (Store()) Store()->DeleteKey(key);
    }
};

}  // namespace platform
