// The text layouts of generated files: a prefab with one leaf object per line (compact, yet a
// change shows in a diff as the objects that changed), a list with one element per line, and
// the fully indented layout of the truck prefabs.
#pragma once

#include <string>

#include "PrefabNumbers.h"

namespace game::prefab {

class PrefabText {
public:
    static std::string Format(const Json& root);
    static std::string List(const Json& list);
    static std::string Indented(const Json& root);

private:
    static void Write(const Json& object, int depth, std::string& out);
};

}  // namespace game::prefab
