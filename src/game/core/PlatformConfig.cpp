// The build's description, filled from the project version and build settings.
#include "PlatformConfig.h"

#include "platform/core/Reflection.h"

namespace game {

// Holds the build's descriptive strings and registers them for reflection under their own names.
// Application name, package id and both versions come from macros that must be defined as string
// literals when this is compiled; the store strings are fixed here.
std::string PlatformConfig::platformFamily = "Google_Play";
std::string PlatformConfig::platformType = "Free";
// Spelled out rather than joined from family and type, so a change to either must be repeated
// here.
std::string PlatformConfig::platformName = "Google_Play Free";
std::string PlatformConfig::applicationName = LONGHAUL_APPLICATION_NAME;
std::string PlatformConfig::bundleID = LONGHAUL_BUNDLE_ID;
std::string PlatformConfig::applicationID;
std::string PlatformConfig::sku;
std::string PlatformConfig::applicationVersion = LONGHAUL_APPLICATION_VERSION;
// When this is blank, VersionLabel shows applicationVersion instead.
std::string PlatformConfig::bundleCodeVersion = LONGHAUL_BUNDLE_CODE_VERSION;

LONGHAUL_REGISTER_TYPE(PlatformConfig) {
    type.Static("platformFamily", &PlatformConfig::platformFamily)
        .Static("platformType", &PlatformConfig::platformType)
        .Static("platformName", &PlatformConfig::platformName)
        .Static("applicationName", &PlatformConfig::applicationName)
        .Static("bundleID", &PlatformConfig::bundleID)
        .Static("applicationID", &PlatformConfig::applicationID)
        .Static("sku", &PlatformConfig::sku)
        .Static("applicationVersion", &PlatformConfig::applicationVersion)
        .Static("bundleCodeVersion", &PlatformConfig::bundleCodeVersion);
}

}  // namespace game
