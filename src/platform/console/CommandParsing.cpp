// JSON and number words; anything else is refused rather than read in part.
#include "platform/console/CommandParsing.h"

#include <cmath>
#include <cstdlib>

namespace platform {

bool ParseJsonValue(const std::string& text, Json& out) {
    out = Json::parse(text, nullptr, false);
    return !out.is_discarded();
}

bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

long FrameCount(double frames) {
    constexpr double kMostFrames = 1e15;
    return frames >= kMostFrames ? static_cast<long>(kMostFrames) : std::lround(frames);
}

}  // namespace platform
