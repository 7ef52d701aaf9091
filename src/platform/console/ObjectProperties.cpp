// Object properties read from and written to the object's flags and transform.
#include "platform/console/ObjectProperties.h"

#include "platform/console/Console.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Maps property names to an object's flags, text and transform, in both directions, with Json as
// the common value type. Reading reports an unknown name through `known`, which keeps it apart
// from a property whose value is null. Writing covers fewer names than reading: `layer`,
// `childCount` and `activeInHierarchy` can be read but not set.
Json ReadObjectProperty(const SceneObject& o, std::string_view name, bool& known) {
    known = true;
    if (name == "active") return o.ActiveSelf();
    if (name == "activeInHierarchy") return o.ActiveInHierarchy();
    if (name == "name") return o.name;
    if (name == "tag") return o.tag;
    if (name == "layer") return o.layer;
    if (name == "childCount") return o.ChildCount();
    if (name == "position") return FieldCodec<Vec3>::ToJson(o.transform.Position());
    if (name == "localPosition") return FieldCodec<Vec3>::ToJson(o.transform.localPosition);
    if (name == "eulerAngles") return FieldCodec<Vec3>::ToJson(o.transform.EulerAngles());
    if (name == "localScale") return FieldCodec<Vec3>::ToJson(o.transform.localScale);
    known = false;
    return nullptr;
}

bool WriteObjectProperty(SceneObject& o, std::string_view name, const Json& v, std::string& error) {
    FieldContext ctx;
    bool ok = true;
    // The type test is part of the match, so a known name with a wrong type falls through to the
    // last branch: setting `active` to 1 gives "cannot set .active to 1".
    if (name == "active" && v.is_boolean()) {
        o.SetActive(v.get<bool>());
    } else if (name == "name" && v.is_string()) {
        o.name = v.get<std::string>();
    } else if (name == "tag" && v.is_string()) {
        o.tag = v.get<std::string>();
    } else if (name == "position") {
        // Decoded into a local first, because the world position goes through a setter; a value
        // that does not decode leaves the position alone.
        Vec3 p;
        ok = FieldCodec<Vec3>::FromJson(p, v, ctx);
        if (ok) o.transform.SetPosition(p);
    } else if (name == "localPosition") {
        ok = FieldCodec<Vec3>::FromJson(o.transform.localPosition, v, ctx);
    } else if (name == "eulerAngles") {
        Vec3 e;
        ok = FieldCodec<Vec3>::FromJson(e, v, ctx);
        if (ok) o.transform.SetEulerAngles(e);
    } else if (name == "localScale") {
        ok = FieldCodec<Vec3>::FromJson(o.transform.localScale, v, ctx);
    } else {
        error = "cannot set ." + std::string(name) + " to " + JsonText(v);
        return false;
    }
    // Reached with ok false just for the vector properties, whose codec leaves the reason in ctx.
    if (!ok) error = "." + std::string(name) + ": " + ctx.error;
    return ok;
}

}  // namespace platform
