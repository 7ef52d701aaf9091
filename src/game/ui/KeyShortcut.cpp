// The key check and the on-screen test.
#include "KeyShortcut.h"

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace game {

namespace {

bool WentDown(const std::string& name) {
    return !name.empty() && platform::Input::GetKeyDown(name);
}

// A tap at its centre would reach it: on the screen and not covered by a panel or dialog.
bool Reachable(platform::SceneObject& object) {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return false;
    const platform::Vec2 centre = platform::UiSystem::WidgetCenter(object);
    if (!platform::RectTransform::ScreenRect().Contains(centre)) return false;
    const platform::Graphic* hit = platform::UiSystem::Of(*runtime).Raycast(centre);
    return hit && platform::UiSystem::PressTargetOf(*hit) == &object;
}

}  // namespace

void KeyShortcut::Update() {
    if (!WentDown(key) && !WentDown(gamepadButton)) return;
    platform::Button* button = Owner().GetComponent<platform::Button>();
    if (button && button->IsInteractable() && Reachable(Owner())) button->Press();
}

LONGHAUL_REGISTER_TYPE(KeyShortcut) {
    type.Base<platform::Behaviour>()
        .Field("key", &KeyShortcut::key)
        .Field("gamepadButton", &KeyShortcut::gamepadButton);
}

}  // namespace game
