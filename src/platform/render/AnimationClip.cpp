// Sampling clips onto transforms, and the reflected clip records.
#include "AnimationClip.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Turns keyframe curves into transforms: Sample clamps the time to the clip, finds each curve's
// target by path, and writes the value Evaluate interpolates into the local position, rotation or
// scale. Evaluate relies on keys sorted by rising time, both for its end checks and for the binary
// search.
Vec3 AnimationClip::Evaluate(const AnimationCurve& curve, float seconds) {
    const auto& k = curve.keys;
    if (k.empty()) return Vec3(0);
    if (seconds <= k.front().time) return k.front().value;
    if (seconds >= k.back().time) return k.back().value;
    // The checks above leave a time strictly between the end keys, so a key exists on both sides.
    // Keys at 1 and 3 seconds sampled at 1.5 give s = 0.25.
    auto after = std::upper_bound(k.begin(), k.end(), seconds,
                                  [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& b = *after;
    const AnimationKey& a = *(after - 1);
    float span = b.time - a.time;
    float s = span > 0 ? (seconds - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * s;
}

void AnimationClip::Sample(SceneObject& root, float seconds) const {
    // The inner max keeps the upper bound from falling below zero, which std::clamp requires.
    seconds = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
    for (const AnimationCurve& curve : curves) {
        SceneObject* target = curve.path.empty() ? &root : root.Find(curve.path);
        // A curve without keys would evaluate to zero and collapse a scale or move its target.
        if (!target || curve.keys.empty()) continue;
        Vec3 v = Evaluate(curve, seconds);
        if (curve.property == "position") {
            target->transform.localPosition = v;
        } else if (curve.property == "rotation") {
            // Angles were blended per component, so keys at 350 and 10 degrees pass through 180.
            target->transform.SetLocalEulerAngles(v);
        } else if (curve.property == "scale") {
            target->transform.localScale = v;
        } else {
            Log::Warning("clip '", name, "': unknown animated property '", curve.property, "'");
        }
    }
}

LONGHAUL_REGISTER_RECORD(AnimationKey) {
    type.Field("time", &AnimationKey::time).Field("value", &AnimationKey::value);
}

LONGHAUL_REGISTER_RECORD(AnimationCurve) {
    type.Field("path", &AnimationCurve::path)
        .Field("property", &AnimationCurve::property)
        .Field("keys", &AnimationCurve::keys);
}

LONGHAUL_REGISTER_RECORD(AnimationClip) {
    type.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves);
}

}  // namespace platform
