// The sound output as a runtime system: master volume and pause each frame, and the voices
// that sources play on. Without a sound device it stays silent and hands out no voices.
#pragma once

#include <functional>
#include <memory>

#include "AudioVoice.h"
#include "platform/core/Runtime.h"

namespace platform {

class AlOutput;

class AudioDevice : public RuntimeSystem {
public:
    enum class Output { Default, None };
    using VoiceFactory = std::function<std::unique_ptr<AudioVoice>()>;

    explicit AudioDevice(Output output = Output::Default);
    // Voices from elsewhere instead of a sound device (tests watch what sources ask).
    explicit AudioDevice(VoiceFactory voices);
    ~AudioDevice() override;

    // The device of the current runtime, if it has one.
    static AudioDevice* Current();

    bool HasOutput() const { return output_ != nullptr || voices_ != nullptr; }
    // Null when silent: the source then keeps its own clock.
    std::unique_ptr<AudioVoice> CreateVoice();
    // Applies the global volume and pause now; the window calls it when the app is paused
    // because frames stop running then.
    void ApplySettings();

    void AfterLateUpdate() override { ApplySettings(); }

private:
    std::shared_ptr<AlOutput> output_;
    VoiceFactory voices_;
};

}  // namespace platform
