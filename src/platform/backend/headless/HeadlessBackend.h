// The backend without a window or sound: frames at a fixed 1/60 s of real time and a local
// clock that starts at a fixed date-time and moves on with them, so every run of the same
// script is the same run. Web addresses are logged, never opened.
#pragma once

#include <optional>

#include "platform/backend/Backend.h"
#include "platform/core/Time.h"

namespace platform {

class Runtime;

class HeadlessBackend final : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The local date-time a run starts at unless it is given another.
    static constexpr const char* kDefaultClockStart = "2025-06-02T09:00:00";

    explicit HeadlessBackend(Runtime& runtime,
                             std::optional<Time::LocalClock::time_point> clockStart = {});

    // Sets the runtime's local clock to the start.
    bool Open() override;
    bool RunFrame() override;
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;

private:
    Runtime& runtime_;
    Time::LocalClock::time_point clockStart_;
};

}  // namespace platform
