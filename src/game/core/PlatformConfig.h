// What the build says about itself: store family, product name, package id and version.
#pragma once

#include <string>

namespace game {

struct PlatformConfig {
    static std::string platformFamily;
    static std::string platformType;
    static std::string platformName;
    static std::string applicationName;
    static std::string bundleID;
    static std::string applicationID;
    static std::string sku;
    // "MAJOR.MINOR" of the project version.
    static std::string applicationVersion;
    // MAJOR * 1000 + MINOR * 10 + PATCH, so 6.14.0 is "6140".
    static std::string bundleCodeVersion;
};

}  // namespace game
