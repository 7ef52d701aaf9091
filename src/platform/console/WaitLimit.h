// How long a console wait may run: seconds at the host's frame length, a number of frames, or
// seconds of game time, so a script in a slow window waits on the game rather than the clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

struct WaitLimit {
    enum class Unit { seconds, frames, gameSeconds };
    double amount = 60;
    Unit unit = Unit::seconds;

    // "S", "N frames" or "S game-seconds"; empty for anything else or a negative amount.
    static std::optional<WaitLimit> Parse(std::string_view text);
    // `until`'s "VALUE [LIMIT]": false when no JSON value stands before the limit. A limit is
    // taken off only when what comes before it is still a JSON value ("1 5" is 1 within 5 s).
    static bool SplitValue(const std::string& text, Json& value, WaitLimit& limit);
    // As written: "10 s", "600 frames", "12 game-seconds".
    std::string Text() const;
};

}  // namespace platform
