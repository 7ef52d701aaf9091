// The runtime's sound output and the voice factory.
#include "AudioDevice.h"

#include "AlOutput.h"
#include "AlVoice.h"
#include "AudioSettings.h"
#include "platform/core/Log.h"

namespace platform {

// Hands out voices and passes the global volume and hold state to the output. The output is opened
// at construction or left null, and each AlVoice is given a shared pointer to it. A voice factory
// takes precedence; with neither factory nor output, CreateVoice returns null and ApplySettings
// does nothing.
AudioDevice::AudioDevice(Output output) {
    if (output == Output::Default) {
        output_ = AlOutput::Open();
    } else {
        Log::Info("audio: output turned off, the game runs silent");
    }
}

AudioDevice::AudioDevice(VoiceFactory voices) : voices_(std::move(voices)) {}

AudioDevice::~AudioDevice() = default;

AudioDevice* AudioDevice::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->GetSystem<AudioDevice>() : nullptr;
}

std::unique_ptr<AudioVoice> AudioDevice::CreateVoice() {
    if (voices_) return voices_();
    if (!output_) return nullptr;
    return std::make_unique<AlVoice>(output_);
}

void AudioDevice::ApplySettings() {
    if (!output_) return;
    output_->SetMasterGain(AudioSettings::ClampedVolume());
    output_->SetPaused(AudioSettings::Held());
}

}  // namespace platform
