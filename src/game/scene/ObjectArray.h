// The records of the mesh-placement dump tool: one placed model, and a list of them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace game {

struct ObjectToSave {
    std::string modelName;
    platform::Vec3 position{0.0f};
    platform::Vec3 eulerAngles{0.0f};
};

struct ObjectArray {
    std::vector<ObjectToSave> arrayOfObjects;
};

}  // namespace game
