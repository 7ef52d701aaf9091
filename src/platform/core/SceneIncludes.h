// Field values {"include": "Some/Resource"} stand for the JSON of that resource, so generated
// data (a job list, say) can live in its own file; references inside resolve where included.
#pragma once

#include <string>

#include "Json.h"

namespace platform {

class SceneIncludes {
public:
    static bool Contains(const Json& value);
    // Replaces every include in `value` by its resource; false with `error` on a fault.
    static bool Expand(Json& value, std::string& error);
};

}  // namespace platform
