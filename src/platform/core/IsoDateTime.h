// Local date-times written as ISO 8601 text, for the command line and the console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Time.h"

namespace platform {

class IsoDateTime {
public:
    IsoDateTime() = delete;

    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space for the T is fine), in
    // the local zone unless "Z" or "+HH:MM" / "-HH:MM" follows. Empty for anything else,
    // including dates that do not exist (February 30th).
    static std::optional<Time::LocalClock::time_point> Parse(std::string_view text);
    // "YYYY-MM-DDTHH:MM:SS.mmm" in the local zone.
    static std::string FormatLocal(Time::LocalClock::time_point at);
};

}  // namespace platform
