// Text to field values, with object paths for references.
#include "FieldText.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Finds the object named by a path, ignoring a "#Type" suffix (the field's type picks).
class ObjectPathResolver : public ReferenceResolver {
public:
    SceneObject* ResolveObject(const Json& reference, std::string& error) override {
        std::string path;
        if (reference.is_string()) path = reference.get<std::string>();
        if (reference.is_object() && reference.contains("path") && reference["path"].is_string())
            path = reference["path"].get<std::string>();
        path = path.substr(0, path.find('#'));
        Runtime* rt = Runtime::Current();
        SceneObject* found = rt ? rt->FindByPath(path) : nullptr;
        if (!found) error = "no object at '" + path + "'";
        return found;
    }
};

}  // namespace

std::string FieldText::Show(const FieldInfo& field, const void* self) {
    // Replacement keeps odd bytes in a string field from throwing while it is shown.
    return field.get(self).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool FieldText::Apply(const FieldInfo& field, void* self, std::string_view text,
                      std::string& error) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) value = std::string(text);
    ObjectPathResolver resolver;
    FieldContext ctx;
    ctx.resolver = &resolver;
    if (field.set(self, value, ctx)) return true;
    error = ctx.error.empty() ? "the value does not fit" : ctx.error;
    return false;
}

}  // namespace platform
