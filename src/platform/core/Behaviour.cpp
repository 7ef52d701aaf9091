// Routines, timers and messages of a behaviour, all kept by the runtime.
#include "Behaviour.h"

#include "MessageDispatch.h"
#include "Runtime.h"
#include "SceneObject.h"

namespace platform {

// Forwards routines and timers to the current runtime with this behaviour as their owner, and
// messages to the dispatcher. With no current runtime, the starting and cancelling calls do
// nothing and IsInvoking returns false.
void Behaviour::StartRoutine(Routine routine) {
    if (Runtime* rt = Runtime::Current()) rt->StartRoutine(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (Runtime* rt = Runtime::Current()) rt->StopRoutines(*this);
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    // A one-shot timer shares AddTimer with InvokeRepeating and passes -1.0 in place of a repeat
    // interval.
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

bool Behaviour::SendMessage(std::string_view operation, const Json& argument) {
    // Owner() dereferences the owner pointer, so the behaviour has to be attached to an object
    // before it sends a message.
    return MessageDispatch::Deliver(MessageDispatch::Receivers(Owner(), false), operation,
                                    argument);
}

}  // namespace platform
