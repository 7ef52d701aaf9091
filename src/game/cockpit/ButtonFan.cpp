// Sliding fan buttons on the user interface's tweens.
#include "ButtonFan.h"

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace game {

namespace {

// Each item of a fan places itself: a camera button and a workshop button do it their own way.
void ReportStep(platform::SceneObject& button, platform::Vec2 position) {
    const platform::Json args =
        platform::Json::array({platform::Json::array({position.x, position.y})});
    for (const auto& component : button.Components()) {
        auto* behaviour = dynamic_cast<platform::Behaviour*>(component.get());
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        const platform::TypeInfo* type = behaviour->Type();
        const platform::OperationInfo* op = type ? type->FindOperation("OnUpdate") : nullptr;
        if (!op || op->arity != 1) continue;
        platform::Json result;
        std::string error;
        op->call(behaviour, args, result, error);
    }
}

}  // namespace

platform::Vec2 ButtonFan::OpenPosition(float offset, float setp, std::size_t index,
                                       platform::Vec2 current) {
    return {offset + setp * static_cast<float>(index), current.y};
}

void ButtonFan::Slide(platform::RectTransform& button, platform::Vec2 to, float seconds) {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return;
    platform::SceneObject& object = button.Owner();
    platform::Ref<platform::SceneObject> target(&object);
    platform::UiSystem::Of(*runtime).Tweens().Move(object, button.anchoredPosition, to, seconds,
                                                   [target](platform::Vec2 position) {
                                                       if (target) ReportStep(*target, position);
                                                   });
}

}  // namespace game
