// Follows a parsed reference through the live game: objects, components, reflected fields (into
// the objects that reference fields point at), members of values and operation calls.
#pragma once

#include <string>

#include "platform/console/ReferenceParser.h"
#include "platform/core/Json.h"

namespace platform {

class Component;
class Runtime;
class SceneObject;
struct FieldInfo;
struct TypeInfo;

// What the walk stands on at its end, and where a value came from so that it can be written back.
struct ReferenceCursor {
    ReferenceCursor() {}  // not an aggregate: json_pointer's default constructor is explicit
    enum class Kind { Null, Object, Component, Value } kind = Kind::Null;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    Json value;
    void* fieldOwner = nullptr;
    const FieldInfo* field = nullptr;
    Json::json_pointer pointer;  // below the field's whole value
    std::string objectProperty;  // "active", "name", ... of `object`, or "enabled" of `component`
    // The live record the value stands for, when it is one: its operations run on it in place.
    void* record = nullptr;
    const TypeInfo* recordType = nullptr;
};

// The first component of the type on an object active in the hierarchy, else on an inactive one,
// each in scene order; null when there is none.
Component* FindComponentAnywhere(const Runtime& runtime, std::string_view typeName);

// False with `error` when the reference cannot mean anything (an unknown type, field or
// operation, a call that fails); a missing object leaves the cursor Null.
bool WalkReference(Runtime& runtime, const ParsedReference& ref, std::string_view text,
                   ReferenceCursor& out, std::string& error);

// What a `get` prints for the cursor: the value, or the path of an object or component.
Json DescribeCursor(const ReferenceCursor& cursor);

}  // namespace platform
