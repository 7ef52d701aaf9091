// The list of enabled listeners; the newest one is heard.
#include "AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Reflection.h"

namespace platform {
namespace {

// Non-owning: a listener leaves the list in OnDisable, which also runs before destruction.
std::vector<AudioListener*>& EnabledListeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::Active() {
    return EnabledListeners().empty() ? nullptr : EnabledListeners().back();
}

void AudioListener::OnEnable() { EnabledListeners().push_back(this); }

void AudioListener::OnDisable() { std::erase(EnabledListeners(), this); }

LONGHAUL_REGISTER_TYPE(AudioListener) { type.Base<Component>(); }

}  // namespace platform
