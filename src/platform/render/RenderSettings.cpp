// The active scene's render settings and their scene-file reader.
#include "RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "RenderTargetLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Marks a scene's environment with the settings generation read from it, so a new scene
// that happens to reuse the address of an old one is still read afresh.
constexpr const char* kStamp = "_renderSettingsStamp";

// Decodes into a copy, so a value that fails part way leaves the setting at its default. The error
// is logged and reading goes on with the next field.
template <typename T>
void ReadField(const Json& env, const char* key, T& out, std::string_view label) {
    if (!env.contains(key)) return;
    FieldContext ctx;
    T value = out;
    if (FieldCodec<T>::FromJson(value, env[key], ctx)) {
        out = value;
    } else {
        Log::Error(label, ": environment.", key, ": ", ctx.error);
    }
}

// A value that is not a string ends in the same error as an unknown name, and the mode keeps its
// earlier value.
void ReadFogMode(const Json& env, FogMode& out, std::string_view label) {
    if (!env.contains("fogMode")) return;
    const Json& j = env["fogMode"];
    std::string name = j.is_string() ? j.get<std::string>() : "";
    if (name == "Linear") {
        out = FogMode::Linear;
    } else if (name == "Exponential") {
        out = FogMode::Exponential;
    } else if (name == "ExponentialSquared") {
        out = FogMode::ExponentialSquared;
    } else {
        Log::Error(label,
                   ": environment.fogMode: expected Linear, Exponential or ExponentialSquared");
    }
}

// Unlike the other readers, this one fills no setting: it defines the targets in
// RenderTargetLibrary, so reading an environment has an effect beyond the returned value. A
// malformed entry is logged and skipped without losing the others.
void ReadRenderTargets(const Json& env, std::string_view label) {
    if (!env.contains("renderTargets")) return;
    const Json& targets = env["renderTargets"];
    if (!targets.is_object()) {
        Log::Error(label, ": environment.renderTargets: expected an object of [width, height]");
        return;
    }
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        const Json& size = it.value();
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_unsigned() ||
            !size[1].is_number_unsigned()) {
            Log::Error(label, ": environment.renderTargets.", it.key(),
                       ": expected [width, height]");
            continue;
        }
        RenderTargetLibrary::Define(it.key(), size[0].get<int>(), size[1].get<int>());
    }
}

// The cached settings and what they were read from. They count as current only while both the
// scene's address and the stamp in its environment match.
struct Active {
    const Scene* scene = nullptr;
    long long stamp = 0;
    RenderSettings settings;
};

}  // namespace

// Does not report failure to the caller: each bad field is logged and keeps its default, and an
// environment that is not an object gives all defaults.
RenderSettings RenderSettings::FromEnvironment(const Json& env, std::string_view label) {
    RenderSettings s;
    if (!env.is_object()) return s;
    // A new setting needs its key here as well as a read below, or scenes using it get a warning.
    // The stamp is listed because Current writes it into the environment, which may be read again
    // later.
    static const char* kKnown[] = {"ambientLight",
                                   "fog",
                                   "fogMode",
                                   "fogColor",
                                   "fogDensity",
                                   "fogStartDistance",
                                   "fogEndDistance",
                                   "skybox",
                                   "skyTopColor",
                                   "skyHorizonColor",
                                   "skyGroundColor",
                                   "renderTargets",
                                   kStamp};
    for (auto it = env.begin(); it != env.end(); ++it) {
        if (std::none_of(std::begin(kKnown), std::end(kKnown),
                         [&](const char* k) { return it.key() == k; })) {
            Log::Warning(label, ": environment: unknown setting '", it.key(), "'");
        }
    }
    ReadField(env, "ambientLight", s.ambientLight, label);
    ReadField(env, "fog", s.fog, label);
    ReadFogMode(env, s.fogMode, label);
    ReadField(env, "fogColor", s.fogColor, label);
    ReadField(env, "fogDensity", s.fogDensity, label);
    ReadField(env, "fogStartDistance", s.fogStartDistance, label);
    ReadField(env, "fogEndDistance", s.fogEndDistance, label);
    ReadField(env, "skyTopColor", s.skyTopColor, label);
    ReadField(env, "skyHorizonColor", s.skyHorizonColor, label);
    ReadField(env, "skyGroundColor", s.skyGroundColor, label);
    if (env.contains("skybox")) {
        Material sky;
        FieldContext ctx;
        // The skybox is set only when the whole material decodes, so a faulty one leaves the
        // setting as it was.
        if (FieldCodec<Material>::FromJson(sky, env["skybox"], ctx)) {
            s.skybox = sky;
        } else {
            Log::Error(label, ": environment.skybox: ", ctx.error);
        }
    }
    ReadRenderTargets(env, label);
    return s;
}

// Rereads the environment only when the scene or its stamp has changed. A first call finds no
// stamp, reads the settings and writes stamp 1; the next call matches and returns the cached ones.
// Replacing the environment drops the stamp and forces a reread. Going to a second scene and back
// also rereads, so changes made through the returned reference are lost. The reference always
// names the same object, whose contents change with the scene.
RenderSettings& RenderSettings::Current() {
    static Active active;
    static long long nextStamp = 1;
    Runtime* rt = Runtime::Current();
    // Without a runtime there is no scene to compare, so the settings last read are returned, or
    // the defaults.
    if (!rt) return active.settings;
    Scene& scene = rt->ActiveScene();
    const Json& mark = scene.environment.contains(kStamp) ? scene.environment[kStamp] : Json();
    if (active.scene != &scene || !mark.is_number_integer() ||
        mark.get<long long>() != active.stamp) {
        active.settings = FromEnvironment(scene.environment, "scene '" + scene.Name() + "'");
        active.scene = &scene;
        active.stamp = nextStamp++;
        // Written after the read, so that the next call recognises this environment as the one
        // already loaded.
        scene.environment[kStamp] = active.stamp;
    }
    return active.settings;
}

// Gives the share of a surface's own colour that remains: 1 is untouched, 0 is fully fogged.
float RenderSettings::FogFactor(float distance) const {
    if (!fog) return 1;
    // A negative distance would make the exponential modes return more than 1.
    distance = std::max(distance, 0.0f);
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // With the end at or before the start there is no ramp to divide by, so the fog
            // becomes a hard edge at the end distance.
            if (span <= 0) return distance < fogEndDistance ? 1.0f : 0.0f;
            // With fog from 10 to 30, a distance of 25 gives (30 - 25) / 20 = 0.25.
            return std::clamp((fogEndDistance - distance) / span, 0.0f, 1.0f);
        }
        // A density of 0.01 at distance 50 gives exp(-0.5), about 0.61; the squared mode below
        // gives exp(-0.25), about 0.78, so it is clearer up close and closes in faster further
        // out.
        case FogMode::Exponential: return std::exp(-fogDensity * distance);
        case FogMode::ExponentialSquared:
            return std::exp(-(fogDensity * distance) * (fogDensity * distance));
    }
    // Reached only by a mode value without a case above, which is treated as no fog.
    return 1;
}

}  // namespace platform
