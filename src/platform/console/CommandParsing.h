// Reading the words of a command line as JSON values and numbers.
#pragma once

#include <string>

#include "platform/core/Json.h"

namespace platform {

bool ParseJsonValue(const std::string& text, Json& out);
// The whole text is one finite number.
bool ParseNumber(const std::string& text, double& out);
// Whole frames for a count of any size: far past any run's length it is cut, since a double
// that large does not fit the loop's counter.
long FrameCount(double frames);

}  // namespace platform
