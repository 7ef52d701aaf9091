// Reading the words of a command line as JSON values and numbers.
#pragma once

#include <string>

#include "platform/core/Json.h"

namespace platform {

bool ParseJsonValue(const std::string& text, Json& out);
// The whole text is one finite number.
bool ParseNumber(const std::string& text, double& out);

}  // namespace platform
