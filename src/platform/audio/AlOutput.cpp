// Opening OpenAL quietly: a machine without sound gets one log line, not the backends' noise.
#include "AlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/Log.h"

namespace platform {
namespace {

// The sound backends print their probing failures straight to standard error.
class QuietStandardError {
public:
    QuietStandardError() {
        // Text buffered before the switch still goes to the real standard error.
        std::fflush(stderr);
        // The duplicate keeps the original stream reachable while its descriptor points elsewhere.
        // If duplicating fails, the redirection is skipped, as it could not be undone.
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        // After dup2 the standard error descriptor refers to /dev/null by itself, so this one is
        // no longer needed.
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        // Flushed before the switch back, so buffered backend output ends in /dev/null too.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

std::shared_ptr<AlOutput> AlOutput::Open() {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    {
        // The inner scope ends the silence right after probing, so standard error is back before
        // the logging below.
        QuietStandardError quiet;
        device = alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, nullptr);
    }
    if (!device || !context) {
        // A device can open and still fail to give a context; it is closed here because no
        // AlOutput will own it.
        if (device) alcCloseDevice(device);
        Log::Info("audio: no sound device, the game runs silent");
        return nullptr;
    }
    // The constructor is private, which puts it out of reach of std::make_shared.
    auto output = std::shared_ptr<AlOutput>(new AlOutput(device, context));
    output->MakeCurrent();
    Log::Info("audio: playing on ", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return output;
}

AlOutput::AlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

AlOutput::~AlOutput() {
    // A context must not be current when it is destroyed, and it has to go before its device.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AlOutput::MakeCurrent() {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void AlOutput::SetMasterGain(float gain) {
    // gain_ starts at -1, so a first gain of 0 or more always gets through.
    if (gain == gain_) return;
    gain_ = gain;
    MakeCurrent();
    alListenerf(AL_GAIN, gain);
}

void AlOutput::SetPaused(bool paused) {
    // Without the extension paused_ stays false and the device keeps mixing.
    if (paused == paused_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
    paused_ = paused;
    auto pause =
        reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    auto resume =
        reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    if (paused && pause) pause(device_);
    if (!paused && resume) resume(device_);
}

}  // namespace platform
