// Reading, writing and calling bound operations through the reflection registry.
#include "UiBinding.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

const OperationInfo* OperationOf(const Component& c, std::string_view call) {
    const TypeInfo* type = c.Type();
    return type ? type->FindOperation(call) : nullptr;
}

// Names a call for log and error text: the owner's path, then for example "#Toggle.Tap", or
// "(gone).Tap" when the component no longer exists.
std::string Describe(const Component* c, const std::string& call) {
    if (!c) return "(gone)." + call;
    return c->Owner().Path() + "#" + c->TypeName() + "." + call;
}

}  // namespace

// The operation is looked up by name on each call; the binding stores no pointer to it.
void UiBinding::Invoke(const Json& eventValues) const {
    Component* c = target.Get();
    const OperationInfo* op = c ? OperationOf(*c, call) : nullptr;
    if (!op) {
        Log::Warning("UI event: ", Describe(c, call), " is not there to call");
        return;
    }
    // Fixed arguments win. Without them an operation of arity 0 gets an empty array, so Toggle's
    // Tap bound to a bool event is called with [] and not [true].
    const Json& values = !args.is_null() ? args : op->arity == 0 ? Json::array() : eventValues;
    Json result;
    std::string error;
    try {
        // A call that returns false is logged as a warning and one that throws as a listener
        // fault; both return normally, so the event's next binding still runs.
        if (!op->call(c, values, result, error))
            Log::Warning("UI event: ", Describe(c, call), ": ", error);
    } catch (const std::exception& e) {
        LogListenerFault(Describe(c, call) + ": " + e.what());
    }
}

Json UiBinding::ToJson() const {
    Json j = Json::object();
    const Component* c = target.Get();
    j["ref"] = c ? Json(c->Owner().Path()) : Json(nullptr);
    // Written whenever the target exists, so that reading it back picks a component by type
    // instead of the first one that has the operation.
    if (c) j["component"] = c->TypeName();
    j["call"] = call;
    // Null arguments are left out, since FromJson accepts only an array under this key.
    if (!args.is_null()) j["args"] = args;
    return j;
}

// Checks everything before touching `out`: on failure it returns false with the reason in
// ctx.error, and `out` keeps its old value.
bool UiBinding::FromJson(UiBinding& out, const Json& j, std::size_t eventArity, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "a binding is {\"ref\": ..., \"call\": ...}";
        return false;
    }
    // Unknown keys are errors, so a misspelt "arg" is reported instead of quietly running the call
    // with the event's values.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "ref" && it.key() != "component" && it.key() != "call" &&
            it.key() != "args") {
            ctx.error = "unknown key '" + it.key() + "' in a binding";
            return false;
        }
    }
    if (!j.contains("call") || !j["call"].is_string()) {
        ctx.error = "a binding needs \"call\": an operation name";
        return false;
    }
    if (j.contains("args") && !j["args"].is_array()) {
        ctx.error = "\"args\" must be an array";
        return false;
    }
    if (j.contains("component") && !j["component"].is_string()) {
        ctx.error = "\"component\" must name a type";
        return false;
    }
    if (!ctx.resolver) {
        ctx.error = "references cannot be set here";
        return false;
    }
    SceneObject* object = ctx.resolver->ResolveObject(j, ctx.error);
    if (!object) return false;

    const std::string call = j["call"].get<std::string>();
    Component* component = nullptr;
    if (j.contains("component")) {
        const std::string typeName = j["component"].get<std::string>();
        component = object->GetComponentByTypeName(typeName);
        if (!component) {
            ctx.error = "object " + object->Path() + " has no " + typeName;
            return false;
        }
    } else {
        // With no type named, the first component in the object's order that has the operation is
        // taken.
        for (const auto& c : object->Components()) {
            if (OperationOf(*c, call)) {
                component = c.get();
                break;
            }
        }
    }
    // `component` is null here only when none was named and the search above found nothing, so the
    // message falls back to the object's path.
    const OperationInfo* op = component ? OperationOf(*component, call) : nullptr;
    if (!op) {
        ctx.error = "no operation '" + call + "' on " +
                    (component ? Describe(component, call) : object->Path());
        return false;
    }
    const std::size_t arity = static_cast<std::size_t>(op->arity);
    // Given arguments must match the arity exactly. Without them the operation must take nothing
    // or as many values as the event carries. For a bool event (eventArity 1), arity 0 or 1 may
    // omit "args", while arity 2 needs an array of two.
    if (j.contains("args") ? j["args"].size() != arity : (arity != 0 && arity != eventArity)) {
        ctx.error = "'" + call + "' takes " + std::to_string(arity) + " argument(s)";
        return false;
    }
    out.target = component;
    out.call = call;
    out.args = j.contains("args") ? j["args"] : Json(nullptr);
    return true;
}

Json UiBinding::ListToJson(const std::vector<UiBinding>& list) {
    Json a = Json::array();
    for (const UiBinding& b : list) a.push_back(b.ToJson());
    return a;
}

bool UiBinding::ListFromJson(std::vector<UiBinding>& out, const Json& j, std::size_t eventArity,
                             FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.error = "expected an array of bindings";
        return false;
    }
    // Parsed into a separate list and moved over at the end, so one bad entry leaves the old list
    // whole. The error gains the entry's index, such as "[1]: " for the second.
    std::vector<UiBinding> parsed(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!FromJson(parsed[i], j[i], eventArity, ctx)) {
            ctx.error = "[" + std::to_string(i) + "]: " + ctx.error;
            return false;
        }
    }
    out = std::move(parsed);
    return true;
}

// Shared by bindings, UiEvent's code listeners and TweenRunner's callbacks.
void UiBinding::LogListenerFault(std::string_view what) {
    Log::Error("UI event listener failed: ", what);
}

}  // namespace platform
