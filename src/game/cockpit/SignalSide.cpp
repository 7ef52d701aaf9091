// Lighting and putting out one side of the turn signals.
#include "SignalSide.h"

#include <utility>

#include "platform/render/Light.h"
#include "platform/ui/Image.h"

namespace game {

// Drives the lamps, glass and light source of one side, and keeps one flag for the lamp and one
// for the glass. The two can differ, because SetGlass and PutOutOnTruck switch only part of the
// side. The queries read the colour back where there is one to read and use the flag otherwise.
SignalSide::SignalSide(platform::SceneObject& truck, platform::Ref<platform::Image> hudLamp,
                       const std::string& cabinLamp, const std::string& outsideGlass,
                       platform::Ref<platform::SceneObject> flashLight)
    : hudLamp_(std::move(hudLamp)),
      cabinLamp_(truck, cabinLamp),
      outsideGlass_(truck, outsideGlass),
      flashLight_(std::move(flashLight)) {}

bool SignalSide::Lit() const {
    // An exact match: any colour but kLitLamp reads as out, whatever lit_ says.
    if (const platform::Image* lamp = hudLamp_.Get()) return lamp->color == kLitLamp;
    return lit_;
}

void SignalSide::Light() {
    lit_ = true;
    if (platform::Image* lamp = hudLamp_.Get()) lamp->color = kLitLamp;
    cabinLamp_.SetColor(kLitLamp);
    SetGlass(true);
}

void SignalSide::PutOut() {
    lit_ = false;
    if (platform::Image* lamp = hudLamp_.Get()) lamp->color = kOff;
    PutOutOnTruck();
}

// Leaves lit_ and the HUD lamp alone, so Lit() can stay true while the truck is dark.
void SignalSide::PutOutOnTruck() {
    cabinLamp_.SetColor(kOff);
    SetGlass(false);
}

bool SignalSide::GlassLit() const {
    if (outsideGlass_.Empty()) return glassLit_;
    return outsideGlass_.GetColor() != kOff;
}

void SignalSide::SetGlass(bool lit) {
    glassLit_ = lit;
    outsideGlass_.SetColor(lit ? kLitGlass : kOff);
    SetLightSource(lit);
}

void SignalSide::SetLightSource(bool on) const {
    platform::SceneObject* source = flashLight_.Get();
    if (!source) return;
    for (platform::Light* light : source->GetComponentsInChildren<platform::Light>(true)) {
        light->SetEnabled(on);
    }
}

}  // namespace game
