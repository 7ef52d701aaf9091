// The test-device name and the requests of this build.
#include "AdTestDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>

#include "platform/core/Device.h"
#include "platform/core/Md5.h"

namespace game {

// Builds the request the primary adapter sends with its loads. Request asks NamesTestDevice first,
// so a build with NDEBUG gets a default request and the device identifier is neither read nor
// hashed.
std::string AdTestDevice::IdFor(std::string_view deviceId) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(deviceId.data());
    std::string hex = platform::Md5::Hex(std::span<const std::uint8_t>(bytes, deviceId.size()));
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto first = hex.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // Both positions are inclusive, hence the + 1: first 0 and last 31 give all 32 digits.
    return hex.substr(first, hex.find_last_not_of(" \t\r\n") - first + 1);
}

bool AdTestDevice::NamesTestDevice() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

AdRequest AdTestDevice::Request() {
    if (!NamesTestDevice()) return {};
    return {IdFor(platform::Device::State().deviceId)};
}

}  // namespace game
