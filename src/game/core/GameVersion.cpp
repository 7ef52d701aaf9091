// The version label's text.
#include "GameVersion.h"

#include <string>

#include "PlatformConfig.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// "v " and the bundle code, or the application version when the code is blank.
std::string VersionLabel() {
    const std::string& code = PlatformConfig::bundleCodeVersion;
    const bool blank = code.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
    return "v " + (blank ? PlatformConfig::applicationVersion : code);
}

}  // namespace

void GameVersion::Start() {
    if (textGameVersion) textGameVersion->text = VersionLabel();
}

LONGHAUL_REGISTER_TYPE(GameVersion) {
    type.Base<platform::Behaviour>().Field("textGameVersion", &GameVersion::textGameVersion);
}

}  // namespace game
