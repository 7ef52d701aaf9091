// Global audio state, reachable from the console as audio.volume and audio.paused.
#include "AudioSettings.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform {

float AudioSettings::volume = 1.0f;
bool AudioSettings::pause = false;

float AudioSettings::ClampedVolume() { return std::clamp(volume, 0.0f, 1.0f); }

bool AudioSettings::Held() {
    Runtime* rt = Runtime::Current();
    return pause || (rt && rt->ApplicationPaused());
}

namespace {

void BuildAudioSettings(TypeBuilder<AudioSettings>& type) {
    type.Static("volume", &AudioSettings::volume).Static("paused", &AudioSettings::pause);
}

// Registered by hand: the console names this group "audio", not by the class name.
[[maybe_unused]] const bool kRegistered =
    detail::RegisterType<AudioSettings>("audio", true, &BuildAudioSettings);

}  // namespace
}  // namespace platform
