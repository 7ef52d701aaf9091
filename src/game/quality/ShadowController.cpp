// The switch and its button, made in code so that no scene carries a debugging widget.
#include "ShadowController.h"

#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Builds a small button at start, on a canvas of its own, that flips the directional light between
// no shadows and hard ones. Nothing is built unless the developer tools are on, but SwitchShadows
// can also be called without the button.
constexpr int kOverEverything = 1000;

// Anchor and pivot both sit at the parent's top-left corner, and y points up, so the downward
// offset is negated: at {10, 10} becomes position {10, -10}.
platform::RectTransform& TopLeft(platform::SceneObject& object, platform::Vec2 at,
                                 platform::Vec2 size) {
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.anchoredPosition = {at.x, -at.y};
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

void ShadowController::Start() {
    if (!platform::Device::State().developerTools) return;
    platform::SceneObject& canvas = Owner().CreateChild("ShadowSwitchCanvas");
    canvas.AddComponent<platform::Canvas>().sortingOrder = kOverEverything;
    platform::SceneObject& button = canvas.CreateChild("ButtonShadows");
    TopLeft(button, {10, 10}, {120, 60});
    button.AddComponent<platform::Image>().color = {0.1f, 0.1f, 0.12f, 0.85f};
    // The click holds a checked reference, so it does nothing once the controller is gone.
    const platform::Ref<ShadowController> self(this);
    button.AddComponent<platform::Button>().onClick.AddListener([self] {
        if (ShadowController* s = self.Get()) s->SwitchShadows();
    });
    platform::SceneObject& label = button.CreateChild("Label");
    TopLeft(label, {0, 0}, {120, 60});
    auto& text = label.AddComponent<platform::Text>();
    text.text = "Click";
    text.fontSize = 20;
    text.alignment = platform::TextAnchor::MiddleCenter;
    text.color = {1, 1, 1, 1};
    // The label covers the whole button; as a raycast target it would take the clicks meant for
    // the button beneath.
    text.raycastTarget = false;
}

void ShadowController::SwitchShadows() {
    platform::Light* light = directionalLight.Get();
    if (!light) return;
    // Soft shadows do not come back: they go to none first, and the next click gives hard ones.
    light->shadows = light->shadows == platform::LightShadows::None ? platform::LightShadows::Hard
                                                                    : platform::LightShadows::None;
}

LONGHAUL_REGISTER_TYPE(ShadowController) {
    type.Base<platform::Behaviour>()
        .Field("directionalLight", &ShadowController::directionalLight)
        .Operation("SwitchShadows", &ShadowController::SwitchShadows);
}

}  // namespace game
