// Routines, timers and messages of a behaviour, all kept by the runtime.
#include "Behaviour.h"

#include "Reflection.h"
#include "Runtime.h"
#include "SceneObject.h"

namespace platform {

void Behaviour::StartRoutine(Routine routine) {
    if (Runtime* rt = Runtime::Current()) rt->StartRoutine(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (Runtime* rt = Runtime::Current()) rt->StopRoutines(*this);
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    if (Runtime* rt = Runtime::Current()) rt->AddTimer(*this, operation, delaySeconds, -1.0);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
    if (Runtime* rt = Runtime::Current())
        rt->AddTimer(*this, operation, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke(std::string_view operation) {
    if (Runtime* rt = Runtime::Current()) rt->CancelTimers(*this, operation);
}

void Behaviour::CancelInvoke() { CancelInvoke(""); }

bool Behaviour::IsInvoking(std::string_view operation) const {
    Runtime* rt = Runtime::Current();
    return rt && rt->HasTimer(*this, operation);
}

bool Behaviour::SendMessage(std::string_view operation) {
    bool any = false;
    for (const auto& c : Owner().Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->IsActiveAndEnabled()) continue;
        const TypeInfo* t = b->Type();
        const OperationInfo* op = t ? t->FindOperation(operation) : nullptr;
        if (!op || op->arity != 0) continue;
        Json result;
        std::string error;
        any = op->call(b, Json::array(), result, error) || any;
    }
    return any;
}

}  // namespace platform
