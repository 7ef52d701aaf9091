// Fixed-step frames for tests, benchmarks and the automation console.
#include "HeadlessBackend.h"

#include "platform/core/Device.h"
#include "platform/core/IsoDateTime.h"
#include "platform/core/Runtime.h"
#include "platform/core/SystemBrowser.h"

namespace platform {

// The caller drives the run: Open sets the local clock, and RunFrame advances the runtime by one
// fixed step per call until a quit is requested.
HeadlessBackend::HeadlessBackend(Runtime& runtime,
                                 std::optional<Time::LocalClock::time_point> clockStart)
    : runtime_(runtime),
      clockStart_(clockStart.value_or(IsoDateTime::Parse(kDefaultClockStart).value())) {
    SystemBrowser::SetLauncher(&SystemBrowser::LogInstead);
}

bool HeadlessBackend::Open() {
    runtime_.Clock().StartLocalClock(clockStart_);
    return true;
}

bool HeadlessBackend::RunFrame() {
    // Tested before the tick, so a quit requested during a frame lets that frame finish and ends
    // the run at the next call.
    if (Device::State().quitRequested) return false;
    runtime_.Tick(kFrameSeconds);
    return true;
}

bool HeadlessBackend::Screenshot(const std::filesystem::path&, std::string& error) {
    error = "screenshot needs the window backend";
    return false;
}

}  // namespace platform
