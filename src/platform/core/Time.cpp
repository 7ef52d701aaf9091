// Static access to the current runtime's clock, and the shiftable local clock.
#include "Time.h"

#include <ctime>
#include <optional>

#include "Runtime.h"

namespace platform {
namespace {

GameClock& ClockNow() {
    static GameClock fallback;
    Runtime* rt = Runtime::Current();
    return rt ? rt->Clock() : fallback;
}

struct LocalClockState {
    std::optional<Time::LocalClock::time_point> fixed;
    std::chrono::duration<double> offset{0};
};

LocalClockState& LocalState() {
    static LocalClockState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return ClockNow().deltaTime; }
float Time::UnscaledDeltaTime() { return ClockNow().unscaledDeltaTime; }
double Time::GameTime() { return ClockNow().gameTime; }
double Time::UnscaledTime() { return ClockNow().unscaledTime; }
float Time::TimeScale() { return ClockNow().timeScale; }
void Time::SetTimeScale(float scale) { ClockNow().timeScale = scale < 0 ? 0 : scale; }
long Time::FrameCount() { return ClockNow().frameCount; }

Time::LocalClock::time_point Time::Now() {
    const LocalClockState& s = LocalState();
    auto base = s.fixed ? *s.fixed : LocalClock::now();
    return base + std::chrono::duration_cast<LocalClock::duration>(s.offset);
}

void Time::ShiftLocalClock(std::chrono::duration<double> offset) { LocalState().offset += offset; }

void Time::SetLocalClock(LocalClock::time_point fixed) {
    LocalState().fixed = fixed;
    LocalState().offset = std::chrono::duration<double>(0);
}

int64_t Time::LocalUtcOffsetSeconds(LocalClock::time_point at) {
    std::time_t t = LocalClock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace platform
