// Plays keyframed clips on its object, or holds a clip at a normalised time (0 = start,
// 1 = end) that game code sets, as a suspension follows its travel.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AnimationClip.h"
#include "platform/core/Component.h"

namespace platform {

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // played at start when playAutomatically is set
    bool playAutomatically = false;
    float speed = 1;

    const AnimationClip* FindClip(std::string_view name) const;
    // Poses the clip at `normalizedTime` (clamped to 0..1) now and stops playback; false
    // when there is no such clip.
    bool SetNormalizedTime(std::string_view clipName, float normalizedTime);
    float NormalizedTime() const;
    bool Play(const std::string& clipName);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // Named values that scene behaviours hand the animation ("Speed"); 0 for one never set.
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    float GetFloat(const std::string& name) const;

    void Start() override;
    void Update() override;

private:
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
    std::unordered_map<std::string, float> parameters_;
};

}  // namespace platform
