// Wait requests stamped with the clock value they wait for.
#include "Routine.h"

#include "Time.h"

namespace platform {

WaitAwaiter WaitForSeconds(double gameSeconds) {
    return {{WaitKind::GameSeconds, Time::GameTime() + gameSeconds, Time::FrameCount()}};
}

WaitAwaiter WaitForRealSeconds(double realSeconds) {
    return {{WaitKind::RealSeconds, Time::UnscaledTime() + realSeconds, Time::FrameCount()}};
}

WaitAwaiter WaitForNextFrame() { return {{WaitKind::NextFrame, 0, Time::FrameCount()}}; }

WaitAwaiter WaitForEndOfFrame() { return {{WaitKind::EndOfFrame, 0, Time::FrameCount()}}; }

}  // namespace platform
