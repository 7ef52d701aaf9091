// One side of a truck's turn signals: the HUD lamp, the cabin lamp, the outside glass and the
// light source, lit and put out together.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MaterialGroup.h"

namespace platform {
class Image;
}  // namespace platform

namespace game {

class SignalSide {
public:
    static constexpr platform::Color kOff{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr platform::Color kLitLamp{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color kLitGlass{1.0f, 1.0f, 1.0f, 1.0f};

    // The materials are looked up by name under `truck`, once.
    SignalSide(platform::SceneObject& truck, platform::Ref<platform::Image> hudLamp,
               const std::string& cabinLamp, const std::string& outsideGlass,
               platform::Ref<platform::SceneObject> flashLight);

    // Read from the HUD lamp's colour; a HUD without the lamp leaves the state to this side.
    bool Lit() const;
    void Light();
    void PutOut();
    // The cabin lamp, the outside glass and the light source; the HUD lamp is left as it is.
    void PutOutOnTruck();

    // The outside glass with its light source, which the hazard flashers share.
    bool GlassLit() const;
    void SetGlass(bool lit);

private:
    void SetLightSource(bool on) const;

    platform::Ref<platform::Image> hudLamp_;
    platform::MaterialGroup cabinLamp_;
    platform::MaterialGroup outsideGlass_;
    platform::Ref<platform::SceneObject> flashLight_;
    bool lit_ = false;
    bool glassLit_ = false;
};

}  // namespace game
