// The OpenAL device and context, shared by every voice so none outlives them.
#pragma once

#include <memory>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

class AlOutput {
public:
    // The default output device; none (logged once) when there is no sound device.
    static std::shared_ptr<AlOutput> Open();
    ~AlOutput();
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

    void SetMasterGain(float gain);
    // Stops mixing without touching the sources, so every offset holds.
    void SetPaused(bool paused);
    void MakeCurrent();

private:
    AlOutput(ALCdevice_struct* device, ALCcontext_struct* context);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    bool paused_ = false;
    float gain_ = -1;
};

}  // namespace platform
