// Writes a value where a walked reference ended: an object property, a component's enabled flag,
// or a reflected field (a member or element below it written back through the whole field).
#pragma once

#include <string>

#include "platform/core/Json.h"

namespace platform {

class Runtime;
struct ReferenceCursor;

bool AssignAtCursor(Runtime& runtime, const ReferenceCursor& cursor, const Json& value,
                    std::string& error);

}  // namespace platform
