// The one full-screen fader of the run: fades the screen to or from black on request and
// calls the requester back once the fade is complete.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace game {

class ScreenFader : public platform::Behaviour {
public:
    enum class Action : std::int32_t { idle = 0, fadeIn = 1, fadeOut = 2 };
    using OnExecutionFinished = std::function<void()>;

    // Colour moves towards its target by fadeSpeed x scaled frame time each frame.
    static constexpr float kDefaultFadeSpeed = 1.5f;
    static constexpr float kOpaqueAlpha = 0.95f;
    static constexpr float kClearAlpha = 0.05f;

    OnExecutionFinished onExecutionFinished;
    platform::Ref<platform::Image> imageFader;
    float fadeSpeed = kDefaultFadeSpeed;
    Action action = Action::idle;

    static platform::Ref<ScreenFader> instance;

    // Starts or redirects the fade of the live fader; the callback of a request still
    // pending is dropped, never called. Nothing happens when there is no fader.
    static void Execute(Action action, OnExecutionFinished onExecutionFinished = {});

    void Awake() override;
    void Update() override;

private:
    void Finish();
};

}  // namespace game
