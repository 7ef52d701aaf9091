// Writes a prefab's JSON with one leaf object per line: compact, yet a change to the city
// shows in a diff as the objects that changed.
#pragma once

#include <string>

#include "PrefabObjects.h"

namespace game::citygen {

class PrefabText {
public:
    static std::string Format(const Json& root);

private:
    static void Write(const Json& object, int depth, std::string& out);
};

}  // namespace game::citygen
