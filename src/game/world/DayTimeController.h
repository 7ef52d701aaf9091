// The driving scene's three lighting setups (day, dusk or dawn, night): the sky, the ambient
// light, the fog colour and both suns, and whether the night lamps are on.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace game {

class DayTimeController : public platform::Behaviour {
public:
    enum class Setup { day, duskDawn, night };

    // What one setup puts in force besides its sky material and sun strength.
    struct Lighting {
        bool nightLightsOn;
        platform::Color ambient;
        platform::Color fog;
        platform::Color sun;
        platform::Vec3 sunEuler;  // local Euler angles in degrees of both suns
    };

    // True while the night setup is in force; the night lamps follow it.
    static bool nightLightsOn;
    // The setup put in force right after the start's day setup (the command line's choice).
    static Setup startSetup;
    // The controller of the running scene, for the console and other scenes' callers.
    static platform::Ref<DayTimeController> instance;

    // A sky left out keeps the scene's own gradient.
    std::optional<platform::Material> materialDay;
    std::optional<platform::Material> materialDuskDawn;
    std::optional<platform::Material> materialNight;
    platform::Ref<platform::Light> lightWithoutShadow;
    platform::Ref<platform::Light> lightWithShadow;
    // The suns' strength per setup: the night's moonlight colour is dim, so it shines harder
    // to keep the streets readable.
    float sunIntensityDay = 1;
    float sunIntensityDuskDawn = 1;
    float sunIntensityNight = 1;

    static const Lighting& LightingOf(Setup setup);
    // "day", "dusk" or "night"; none for anything else.
    static std::optional<Setup> SetupNamed(std::string_view name);

    void SetupDay() { Apply(Setup::day); }
    void SetupDuskDawn() { Apply(Setup::duskDawn); }
    void SetupNight() { Apply(Setup::night); }
    void Apply(Setup setup);
    // The same on the running scene's controller; logged and skipped when there is none.
    static void ApplyToScene(Setup setup);

    void Awake() override { instance = this; }
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

private:
    void LightSun(platform::Light* sun, const Lighting& lighting, float intensity);
};

}  // namespace game
