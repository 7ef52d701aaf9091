// Device facts the game branches on: phone or desktop, system language, screen size, and
// the requests it makes of the device (keep awake, quit, open a web address).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Math.h"

namespace platform {

enum class DeviceKind { Desktop, Phone, Tablet };

struct DeviceState {
    DeviceKind kind = DeviceKind::Desktop;
    std::string systemLanguage = "English";  // a language name: "English", "Portuguese", ...
    int screenWidth = 1280;
    int screenHeight = 720;
    bool keepAwake = false;
    bool quitRequested = false;
    bool headless = true;
    // The player's data folder as the app chose it; empty when there is none (tests).
    std::filesystem::path dataFolder;
    // Development tools may write into the data folder: a developer build or --developer-tools.
    bool developerTools = false;
    // The operating system's identifier of this machine; empty when it has none to give.
    std::string deviceId;
};

class Device {
public:
    static DeviceState& State();
    static bool IsPhone() { return State().kind != DeviceKind::Desktop; }
    static bool IsDesktop() { return State().kind == DeviceKind::Desktop; }
    static const std::string& SystemLanguage() { return State().systemLanguage; }
    static void SetKeepAwake(bool keep) { State().keepAwake = keep; }
    static void Quit() { State().quitRequested = true; }
    // The system language name for a locale string such as "pt_BR.UTF-8".
    static std::string LanguageFromLocale(std::string_view locale);
};

}  // namespace platform
