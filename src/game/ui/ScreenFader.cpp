// Fade steps towards black or clear, and the request entry point.
#include "ScreenFader.h"

#include <algorithm>
#include <utility>

#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace game {
namespace {

// Runs one fade at a time by moving the image's colour part of the remaining way to its target
// each frame. Execute just records the action and the callback; Update does the steps, sets the
// exact end colour once alpha is close enough, and leaves the rest to Finish.
platform::Color Lerp(platform::Color from, platform::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

constexpr platform::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

platform::Ref<ScreenFader> ScreenFader::instance;

void ScreenFader::Execute(Action action, OnExecutionFinished onExecutionFinished) {
    ScreenFader* fader = instance.Get();
    if (!fader) return;
    fader->action = action;
    // The colour is not reset, so a redirected fade carries on from the alpha already reached.
    fader->onExecutionFinished = std::move(onExecutionFinished);
}

void ScreenFader::Awake() {
    if (platform::Runtime* runtime = platform::Runtime::Current())
        runtime->DontDestroyOnLoad(Owner());
    instance = this;
}

void ScreenFader::Update() {
    if (action == Action::idle) return;
    platform::Image* image = imageFader.Get();
    // Without an image there is nothing to wait for; holding the request would stall
    // every scene change behind it.
    if (!image) {
        Finish();
        return;
    }
    // At speed 1.5 a frame of 1/60 s gives 0.025; a frame of 1 s would give 1.5 and overshoot,
    // hence the clamp. At time scale 0 the fade stands still.
    const float t = std::clamp(fadeSpeed * platform::Time::DeltaTime(), 0.0f, 1.0f);
    if (action == Action::fadeOut) {
        // A completed fade-in left the image disabled.
        image->SetEnabled(true);
        image->color = Lerp(image->color, kOpaqueBlack, t);
        // Each step covers a share of what is left, so alpha nears 1 ever more slowly. With steps
        // of 0.025 from clear, it passes 0.95 after about 119 frames.
        if (image->color.a < kOpaqueAlpha) return;
        image->color = kOpaqueBlack;
    } else {
        image->color = Lerp(image->color, kClearBlack, t);
        if (image->color.a > kClearAlpha) return;
        image->color = kClearBlack;
        image->SetEnabled(false);
    }
    Finish();
}

void ScreenFader::Finish() {
    // Set before the callback runs; afterwards it would cancel a fade the callback has just
    // requested.
    action = Action::idle;
    // Taken out first: the callback may request the next fade, replacing it.
    OnExecutionFinished finished = std::exchange(onExecutionFinished, nullptr);
    if (finished) finished();
}

LONGHAUL_REGISTER_TYPE(ScreenFader) {
    type.Base<platform::Behaviour>()
        .Field("imageFader", &ScreenFader::imageFader)
        .Field("fadeSpeed", &ScreenFader::fadeSpeed)
        .Field("action", &ScreenFader::action)
        .Static("instance", &ScreenFader::instance)
        .StaticOperation(
            "Execute", +[](ScreenFader::Action action) { ScreenFader::Execute(action); });
}

}  // namespace game
