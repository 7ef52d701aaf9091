// Fixed-step frames for tests, benchmarks and the automation console.
#include "HeadlessBackend.h"

#include "platform/core/Device.h"
#include "platform/core/Runtime.h"

namespace platform {

void HeadlessBackend::Frame() { runtime_.Tick(kFrameSeconds); }

void HeadlessBackend::Run(long maxFrames) {
    for (long i = 0; maxFrames == 0 || i < maxFrames; ++i) {
        if (Device::State().quitRequested) return;
        Frame();
    }
}

}  // namespace platform
