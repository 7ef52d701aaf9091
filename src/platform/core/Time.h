// The game clock: scaled and real frame time, the fixed physics step, the time scale, and an
// injectable local date-time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A frame longer than this (a hitch, a debugger stop) counts as this long in game time.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();          // game seconds of this frame (fixed step inside fixed hooks)
    static float UnscaledDeltaTime();  // real seconds of this frame
    static double GameTime();          // game seconds since the run started
    static double UnscaledTime();      // real seconds since the run started
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();

    // Local wall-clock time; tests and the console shift it.
    using LocalClock = std::chrono::system_clock;
    static LocalClock::time_point Now();
    static void ShiftLocalClock(std::chrono::duration<double> offset);
    // From now on the local clock starts at `start` and moves on with the frames' real time
    // instead of the system's, so a headless run reads the same date-times every time; earlier
    // shifts are dropped.
    static void SetLocalClock(LocalClock::time_point start);
    // Seconds east of UTC of the local zone at the given instant.
    static int64_t LocalUtcOffsetSeconds(LocalClock::time_point at);
};

// The state behind Time; one per runtime.
struct GameClock {
    Time::LocalClock::time_point LocalNow() const;
    void StartLocalClock(Time::LocalClock::time_point start);

    float timeScale = 1.0f;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double fixedAccumulator = 0;
    long frameCount = 0;
    bool inFixedStep = false;
    // Empty: the local clock is the system's.
    std::optional<Time::LocalClock::time_point> localStart;
    double localStartUnscaledTime = 0;
    Time::LocalClock::duration localShift{0};
};

}  // namespace platform
