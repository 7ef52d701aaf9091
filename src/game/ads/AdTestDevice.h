// What the primary network's requests carry: in a debug build this device named as a test
// device, so development never counts as real ad traffic; in a release build nothing.
#pragma once

#include <string>
#include <string_view>

#include "SimulatedAdNetwork.h"

namespace game {

class AdTestDevice {
public:
    AdTestDevice() = delete;

    // The network's name for a device: the MD5 of its identifier in upper-case hexadecimal.
    static std::string IdFor(std::string_view deviceId);
    // A fresh request for this build and device.
    static AdRequest Request();
    // Whether this build names itself as a test device.
    static bool NamesTestDevice();
};

}  // namespace game
