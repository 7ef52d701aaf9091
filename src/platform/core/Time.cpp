// Static access to the current runtime's clock, and the shiftable local clock.
#include "Time.h"

#include <ctime>

#include "Runtime.h"

namespace platform {
namespace {

// Serves time from the current runtime's clock, or from one static fallback clock when no runtime
// exists. Values set on the fallback stay there and do not carry over to a runtime. Local time is
// either the system's or a chosen start plus elapsed unscaled time, with the shift added in both
// cases.
GameClock& ClockNow() {
    static GameClock fallback;
    Runtime* rt = Runtime::Current();
    return rt ? rt->Clock() : fallback;
}

}  // namespace

float Time::DeltaTime() { return ClockNow().deltaTime; }
float Time::UnscaledDeltaTime() { return ClockNow().unscaledDeltaTime; }
double Time::GameTime() { return ClockNow().gameTime; }
double Time::UnscaledTime() { return ClockNow().unscaledTime; }
float Time::TimeScale() { return ClockNow().timeScale; }
void Time::SetTimeScale(float scale) { ClockNow().timeScale = scale < 0 ? 0 : scale; }
long Time::FrameCount() { return ClockNow().frameCount; }

Time::LocalClock::time_point Time::Now() { return ClockNow().LocalNow(); }

void Time::ShiftLocalClock(std::chrono::duration<double> offset) {
    // Shifts add up: two calls with 3600 put the clock two hours ahead.
    ClockNow().localShift += std::chrono::round<LocalClock::duration>(offset);
}

void Time::SetLocalClock(LocalClock::time_point start) { ClockNow().StartLocalClock(start); }

Time::LocalClock::time_point GameClock::LocalNow() const {
    if (!localStart) return Time::LocalClock::now() + localShift;
    // Rounded, not truncated: sixty frames of 1/60 s need not sum to exactly a second.
    const std::chrono::duration<double> since(unscaledTime - localStartUnscaledTime);
    return *localStart + std::chrono::round<Time::LocalClock::duration>(since) + localShift;
}

void GameClock::StartLocalClock(Time::LocalClock::time_point start) {
    localStart = start;
    localStartUnscaledTime = unscaledTime;
    localShift = {};
}

int64_t Time::LocalUtcOffsetSeconds(LocalClock::time_point at) {
    std::time_t t = LocalClock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // Includes daylight saving in force at that instant, so the offset may differ between two
    // dates in one zone.
    return local.tm_gmtoff;
}

}  // namespace platform
