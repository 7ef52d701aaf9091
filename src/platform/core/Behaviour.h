// Base of the game's behaviours: a component with routines, timers by operation name and
// messages by name, all resolved through the reflection registry.
#pragma once

#include <string>
#include <string_view>

#include "Component.h"
#include "Json.h"
#include "Routine.h"

namespace platform {

class Behaviour : public Component {
public:
    // Starts a routine owned by this behaviour; it stops when the behaviour is disabled,
    // its object deactivated, or it is destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Timers on game time, naming a reflected operation of this behaviour's type.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    // Runs the named operation on every active, enabled behaviour of this object that has
    // it: zero-argument operations for a null argument, else one-argument ones given it.
    // Returns whether any ran.
    bool SendMessage(std::string_view operation, const Json& argument = Json());

    virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform
