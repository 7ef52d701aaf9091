// The console's references: `/Root/Child#Type.field[2].x`, `@Name`, `#Type`,
// `Type.staticField`, `….Operation(ARGS)`, `pref:KEY` and a few named values, read and
// written through the reflection registry.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

class Runtime;
class SceneObject;

// Values the console knows by name ("scene.name", "audio.volume"); other platform pieces
// add theirs.
struct NamedValue {
    std::function<Json()> get;
    std::function<bool(const Json&, std::string& error)> set;  // may be empty: read-only
};

class ReferencePath {
public:
    explicit ReferencePath(Runtime& runtime) : runtime_(runtime) {}

    void AddNamedValue(std::string name, NamedValue value) {
        named_[std::move(name)] = std::move(value);
    }

    // Reads the value; a missing object or reference reads as null. False with `error` for a
    // reference that cannot mean anything (bad syntax, unknown type, field or operation).
    bool Get(std::string_view ref, Json& out, std::string& error);
    bool Set(std::string_view ref, const Json& value, std::string& error);
    // The object a reference ends on, or the object of the component it ends on; null with
    // `error` otherwise.
    SceneObject* ObjectAt(std::string_view ref, std::string& error);

private:
    Runtime& runtime_;
    std::map<std::string, NamedValue, std::less<>> named_;
};

}  // namespace platform
