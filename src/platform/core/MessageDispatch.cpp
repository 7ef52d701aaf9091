// Message delivery over a snapshot of weak references: a receiver may destroy, add or move
// components and objects without the walk touching freed memory.
#include "MessageDispatch.h"

#include <string>

#include "Behaviour.h"
#include "Reflection.h"
#include "SceneObject.h"

namespace platform {

namespace {

// Sends a named operation to behaviours in two steps. Receivers gathers weak references through
// Collect, parents before children, and an inactive object cuts off its whole subtree. Deliver
// then checks each reference again and finds the operation through its type information. The list
// is complete before the first call, so behaviours added by a receiver are not reached.
void Collect(const SceneObject& object, bool descendants, std::vector<Ref<Behaviour>>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    }
    if (!descendants) return;
    for (const auto& child : object.Children()) Collect(*child, true, out);
}

}  // namespace

std::vector<Ref<Behaviour>> MessageDispatch::Receivers(const SceneObject& object,
                                                       bool descendants) {
    std::vector<Ref<Behaviour>> out;
    Collect(object, descendants, out);
    return out;
}

bool MessageDispatch::Deliver(const std::vector<Ref<Behaviour>>& receivers,
                              std::string_view operation, const Json& argument) {
    const int arity = argument.is_null() ? 0 : 1;
    const Json args = arity == 0 ? Json::array() : Json::array({argument});
    bool any = false;
    for (const auto& ref : receivers) {
        Behaviour* b = ref.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        const TypeInfo* t = b->Type();
        const OperationInfo* op = t ? t->FindOperation(operation) : nullptr;
        if (!op || op->arity != arity) continue;
        Json result;
        std::string error;
        // The call stands left of || so that it runs even when `any` is already true; swapped,
        // delivery would end at the first success.
        any = op->call(b, args, result, error) || any;
    }
    return any;
}

}  // namespace platform
