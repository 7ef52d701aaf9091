// Sliding fan buttons on the user interface's tweens.
#include "ButtonFan.h"

#include "platform/core/MessageDispatch.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace game {

namespace {

// Each item of a fan places itself: a camera button and a workshop button do it their own way.
void ReportStep(const platform::SceneObject& button, platform::Vec2 position) {
    // The step is sent by method name, so the fan need not know the button's type; the position
    // travels as an array of two numbers.
    platform::MessageDispatch::Deliver(platform::MessageDispatch::Receivers(button, false),
                                       "OnUpdate", platform::Json::array({position.x, position.y}));
}

}  // namespace

void ButtonFan::SlideOpen(platform::RectTransform& button, float offset, float setp,
                          std::size_t index, float seconds) {
    // With an offset of 60 and a setp of 50, button 2 opens at x 160. The height is the one the
    // button has at the moment of the call.
    const platform::Vec2 open{offset + setp * static_cast<float>(index), button.anchoredPosition.y};
    Slide(button, open, seconds);
}

void ButtonFan::FoldAll(const Buttons& buttons, float seconds) {
    for (const auto& button : buttons) {
        if (button) Slide(*button, kFolded, seconds);
    }
}

void ButtonFan::Slide(platform::RectTransform& button, platform::Vec2 to, float seconds) {
    platform::Runtime* runtime = platform::Runtime::Current();
    // The tweens belong to the runtime, so without one the button stays where it is.
    if (!runtime) return;
    platform::SceneObject& object = button.Owner();
    // The slide goes on after this call returns and the button may be gone by then, so the
    // callback holds a Ref and tests it at each step.
    platform::Ref<platform::SceneObject> target(&object);
    // The callback only reports the position; it is the receiver, such as ButtonCamera, that
    // writes it to the rectangle.
    platform::UiSystem::Of(*runtime).Tweens().Move(object, button.anchoredPosition, to, seconds,
                                                   [target](platform::Vec2 position) {
                                                       if (target) ReportStep(*target, position);
                                                   });
}

}  // namespace game
