// Clip playback over game time and posing at a normalised time.
#include "Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

// Keeps one current clip and a time within it, and poses the owner's objects by sampling that
// clip. SetNormalizedTime picks the clip and holds a pose, Play builds on it to start from time
// zero, and Update advances the time while playing. The current clip is a pointer into clips, so
// that vector must not be reallocated or shrunk while one is set.
const AnimationClip* Animation::FindClip(std::string_view name) const {
    for (const AnimationClip& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool Animation::SetNormalizedTime(std::string_view clipName, float normalizedTime) {
    const AnimationClip* c = FindClip(clipName);
    if (!c) {
        Log::Warning(Owner().Path(), ": no animation clip named '", clipName, "'");
        return false;
    }
    // Reached only for a known clip; an unknown name leaves the current clip and its playback as
    // they were.
    current_ = c;
    playing_ = false;
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * c->length;
    c->Sample(Owner(), time_);
    return true;
}

float Animation::NormalizedTime() const {
    if (!current_ || current_->length <= 0) return 0;
    return time_ / current_->length;
}

bool Animation::Play(const std::string& clipName) {
    if (!SetNormalizedTime(clipName, 0)) return false;
    // Set after SetNormalizedTime, which clears it.
    playing_ = true;
    return true;
}

void Animation::Start() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

float Animation::GetFloat(const std::string& name) const {
    const auto it = parameters_.find(name);
    return it == parameters_.end() ? 0.0f : it->second;
}

void Animation::Update() {
    if (!playing_ || !current_) return;
    time_ += Time::DeltaTime() * speed;
    const float length = current_->length;
    if (current_->loop && length > 0) {
        time_ = std::fmod(time_, length);
        // fmod keeps the sign, so a negative speed needs this: in a 2 second clip, -0.3 becomes
        // 1.7.
        if (time_ < 0) time_ += length;
    } else if (time_ >= length || time_ < 0) {
        // The end pose is still sampled below before playback rests.
        time_ = std::clamp(time_, 0.0f, length);
        playing_ = false;
    }
    current_->Sample(Owner(), time_);
}

LONGHAUL_REGISTER_TYPE(Animation) {
    type.Base<Component>()
        .Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("speed", &Animation::speed)
        .Operation("Play", &Animation::Play)
        .Operation("Stop", &Animation::Stop);
}

}  // namespace platform
