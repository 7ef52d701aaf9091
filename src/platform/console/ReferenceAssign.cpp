// Assignment through the reflection registry, with object paths standing for reference targets.
#include "platform/console/ReferenceAssign.h"

#include "platform/console/ObjectProperties.h"
#include "platform/console/ReferenceWalker.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Resolves object paths in values the console assigns to reference fields.
struct ConsoleResolver : ReferenceResolver {
    Runtime& rt;
    explicit ConsoleResolver(Runtime& r) : rt(r) {}
    // A value that is not a string is looked up as an empty path. Anything from '#' on is cut, so
    // "/Root/Lamp#Light", the form DescribeCursor gives a component, resolves to the object at
    // "/Root/Lamp".
    SceneObject* ResolveObject(const Json& reference, std::string& error) override {
        std::string path = reference.is_string() ? reference.get<std::string>() : "";
        if (auto hash = path.find('#'); hash != std::string::npos) path.resize(hash);
        SceneObject* o = rt.FindByPath(path);
        if (!o) error = "no object at '" + path + "'";
        return o;
    }
};

}  // namespace

bool AssignAtCursor(Runtime& runtime, const ReferenceCursor& cur, const Json& value,
                    std::string& error) {
    if (cur.kind != ReferenceCursor::Kind::Value) {
        error = "cannot assign to an object or component";
        return false;
    }
    // Tested before the object properties because the walker marks this case with a component and
    // the property name, not with an object.
    if (cur.objectProperty == "enabled" && cur.component) {
        if (!value.is_boolean()) {
            error = ".enabled takes true or false";
            return false;
        }
        cur.component->SetEnabled(value.get<bool>());
        return true;
    }
    if (!cur.objectProperty.empty() && cur.object) {
        return WriteObjectProperty(*cur.object, cur.objectProperty, value, error);
    }
    // The result of an operation call ends here: it is a value with no field behind it to write
    // to.
    if (!cur.field) {
        error = "not an assignable field";
        return false;
    }
    // A field is set as a whole, so a write below it is read, patched and written back: with
    // {"a":1,"b":2}, pointer "/b" and value 5, the field's setter receives {"a":1,"b":5}.
    Json whole = cur.field->get(cur.fieldOwner);
    if (cur.pointer.empty()) {
        whole = value;
    } else {
        // Indexing by pointer throws when the path leads through a number or string. Just the copy
        // has been touched at that point, so the field keeps its value.
        try {
            whole[cur.pointer] = value;
        } catch (const Json::exception& e) {
            error = std::string("cannot assign there: ") + e.what();
            return false;
        }
    }
    // The setter reaches the resolver through ctx, which is how a path string becomes the object
    // for a reference field.
    ConsoleResolver resolver(runtime);
    FieldContext ctx{&resolver, {}};
    if (!cur.field->set(cur.fieldOwner, whole, ctx)) {
        error = cur.field->name + ": " + ctx.error;
        return false;
    }
    return true;
}

}  // namespace platform
