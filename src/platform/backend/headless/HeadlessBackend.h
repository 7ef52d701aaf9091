// The backend without a window or sound: frames at a fixed 1/60 s of real time, so every
// run of the same script is the same run.
#pragma once

#include <functional>

namespace platform {

class Runtime;

class HeadlessBackend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(Runtime& runtime) : runtime_(runtime) {}

    void Frame();
    // Runs frames until the game asks to quit or `maxFrames` have run (0: no limit).
    void Run(long maxFrames = 0);

private:
    Runtime& runtime_;
};

}  // namespace platform
