// Device state and the mapping from a locale to a system language name.
#include "Device.h"

namespace platform {

DeviceState& Device::State() {
    static DeviceState state;
    return state;
}

std::string Device::LanguageFromLocale(std::string_view locale) {
    std::string_view code = locale.substr(0, 2);
    if (code == "pt") return "Portuguese";
    if (code == "es") return "Spanish";
    if (code == "fr") return "French";
    if (code == "de") return "German";
    return "English";
}

}  // namespace platform
