// Starting and stopping the blinkers' timer.
#include "ActiveRepeat.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

// Runs one named operation of a behaviour as a repeating timer. Only the name is held here, so
// Stop has to be given the same owner as Start.
void ActiveRepeat::Start(platform::Behaviour& owner, float firstDelay, float period) const {
    // Written as a negation so that a NaN period is refused as well.
    if (!(period > 0.0f)) {
        platform::Log::Warning(owner.TypeName(), " on ", owner.Owner().Path(), ": period ", period,
                               " is not positive, so ", operation_, " does not repeat");
        return;
    }
    owner.InvokeRepeating(operation_, firstDelay, period);
}

void ActiveRepeat::Stop(platform::Behaviour& owner) const { owner.CancelInvoke(operation_); }

}  // namespace game
