// One entry of a UI event list written in a scene file: the operation named `call` on a
// component, with fixed arguments or, without them, the values the event carries.
//     {"ref": "game-controller", "component": "GameController", "call": "OnRefuel", "args": [2]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"

namespace platform {

class Component;

class UiBinding {
public:
    Ref<Component> target;
    std::string call;
    Json args;  // null: pass the event's own values (or none, to an operation taking none)

    // Runs the operation; a target that is gone or a call that fails is logged and skipped.
    void Invoke(const Json& eventValues) const;
    Json ToJson() const;

    // Reads one binding. The operation must exist on the named component (or on some
    // component of the object when none is named) and take the given arguments, none, or
    // the `eventArity` values of the event.
    static bool FromJson(UiBinding& out, const Json& j, std::size_t eventArity, FieldContext& ctx);
    static Json ListToJson(const std::vector<UiBinding>& list);
    static bool ListFromJson(std::vector<UiBinding>& out, const Json& j, std::size_t eventArity,
                             FieldContext& ctx);
    // Listeners must not take the frame down with them: their faults end up in the log.
    static void LogListenerFault(std::string_view what);
};

}  // namespace platform
