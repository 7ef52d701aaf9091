// Include expansion for scene-file field values, bounded so that a loop of includes ends.
#include "SceneIncludes.h"

#include "Resources.h"

namespace platform {
namespace {

// Replaces {"include": path} nodes in a field value, at any level, with the JSON loaded for that
// path. Contains only looks, so a caller can skip the copy that Expand needs to rewrite in place;
// ExpandNested does the recursion.
constexpr int kMaxIncludeDepth = 16;

// An object with a second key beside "include" is ordinary data.
bool IsInclude(const Json& value) {
    return value.is_object() && value.size() == 1 && value.contains("include");
}

bool ExpandNested(Json& value, int depth, std::string& error) {
    if (IsInclude(value)) {
        if (depth >= kMaxIncludeDepth) {
            error = "includes nested too deeply";
            return false;
        }
        const Json& path = *value.find("include");
        if (!path.is_string()) {
            error = "\"include\" must be a resource path";
            return false;
        }
        std::string loadError;
        const Json* included = Resources::Prefab(path.get<std::string>(), &loadError);
        if (!included) {
            error = "include: " + loadError;
            return false;
        }
        value = *included;
        // The loaded JSON may be an include itself or hold more. Only this step raises the depth,
        // not plain nesting: 16 chained includes pass and the 17th fails.
        return ExpandNested(value, depth + 1, error);
    }
    if (!value.is_structured()) return true;
    for (Json& element : value) {
        if (!ExpandNested(element, depth, error)) return false;
    }
    return true;
}

}  // namespace

bool SceneIncludes::Contains(const Json& value) {
    if (IsInclude(value)) return true;
    if (!value.is_structured()) return false;
    for (const Json& element : value) {
        if (Contains(element)) return true;
    }
    return false;
}

bool SceneIncludes::Expand(Json& value, std::string& error) {
    return ExpandNested(value, 0, error);
}

}  // namespace platform
