// The lighting setups' values and how one is put in force.
#include "DayTimeController.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderSettings.h"

namespace game {

// Turns one of three setups into scene state. LightingOf supplies the fixed colours, sun angles
// and lamp flag, and Apply adds the component's own sky material and sun strength, then writes it
// all to the current render settings and both suns. Start applies day before any requested setup;
// the static operations reach the same Apply through instance, which Awake sets. The lamp flag is
// static, so other components can read it without holding a controller.
bool DayTimeController::nightLightsOn = false;
DayTimeController::Setup DayTimeController::startSetup = DayTimeController::Setup::day;
platform::Ref<DayTimeController> DayTimeController::instance;

// The tables are function statics, built on the first call, so the returned reference stays valid
// afterwards.
const DayTimeController::Lighting& DayTimeController::LightingOf(Setup setup) {
    static const Lighting kDay{
        false, {0.21f, 0.22f, 0.25f, 1}, {0.44f, 0.55f, 0.68f, 1}, {1, 1, 1, 1}, {50, 170, 0}};
    static const Lighting kDuskDawn{false,
                                    {0.32f, 0.33f, 0.30f, 1},
                                    {0.21f, 0.13f, 0.07f, 1},
                                    {1, 0.8f, 0.56f, 1},
                                    {13, 175, 5}};
    static const Lighting kNight{true,
                                 {0.07f, 0.08f, 0.11f, 1},
                                 {0.03f, 0.07f, 0.11f, 1},
                                 {0.09f, 0.1f, 0.1f, 1},
                                 {50, 170, 0}};
    // Day breaks out to the return below, so a value outside the enum gets daylight as well.
    switch (setup) {
        case Setup::duskDawn: return kDuskDawn;
        case Setup::night: return kNight;
        case Setup::day: break;
    }
    return kDay;
}

// The match is exact: "dusk" gives duskDawn, but "Dusk" or "dawn" gives nullopt, and the caller
// picks the fallback.
std::optional<DayTimeController::Setup> DayTimeController::SetupNamed(std::string_view name) {
    if (name == "day") return Setup::day;
    if (name == "dusk") return Setup::duskDawn;
    if (name == "night") return Setup::night;
    return std::nullopt;
}

void DayTimeController::Apply(Setup setup) {
    const Lighting& lighting = LightingOf(setup);
    // This only stores the flag; NightLightsController polls it and switches its lamps on its next
    // Update.
    nightLightsOn = lighting.nightLightsOn;
    platform::RenderSettings& scene = platform::RenderSettings::Current();
    // Assigned even when the material is unset, so the sky of the setup before does not linger.
    scene.skybox = setup == Setup::day        ? materialDay
                   : setup == Setup::duskDawn ? materialDuskDawn
                                              : materialNight;
    scene.ambientLight = lighting.ambient;
    // Only the colour changes here; whether fog is on, its density and its mode stay as the scene
    // has them.
    scene.fogColor = lighting.fog;
    const float intensity = setup == Setup::day        ? sunIntensityDay
                            : setup == Setup::duskDawn ? sunIntensityDuskDawn
                                                       : sunIntensityNight;
    // Both suns get the same values, so it makes no difference to the setup which of them the
    // scene uses.
    LightSun(lightWithoutShadow.Get(), lighting, intensity);
    LightSun(lightWithShadow.Get(), lighting, intensity);
}

void DayTimeController::LightSun(platform::Light* sun, const Lighting& lighting, float intensity) {
    // Either sun may be left out of the scene; the other is still set.
    if (!sun) return;
    sun->color = lighting.sun;
    sun->intensity = intensity;
    sun->GetTransform().SetLocalEulerAngles(lighting.sunEuler);
}

void DayTimeController::ApplyToScene(Setup setup) {
    // Without a controller there are no materials, suns or strengths to apply, so nothing is
    // changed, not even the lamp flag.
    if (!instance) {
        platform::Log::Warning("no DayTimeController in the running scene: the lighting stays");
        return;
    }
    instance->Apply(setup);
}

void DayTimeController::Start() {
    // The scene always opens in daylight; a run may ask for another time of day on top.
    SetupDay();
    // Day is already in force from the call above, so asking for it needs no second pass.
    if (startSetup != Setup::day) Apply(startSetup);
}

LONGHAUL_REGISTER_TYPE(DayTimeController) {
    type.Base<platform::Behaviour>()
        .Static("nightLightsOn", &DayTimeController::nightLightsOn)
        .Field("materialDay", &DayTimeController::materialDay)
        .Field("materialDuskDawn", &DayTimeController::materialDuskDawn)
        .Field("materialNight", &DayTimeController::materialNight)
        .Field("lightWithoutShadow", &DayTimeController::lightWithoutShadow)
        .Field("lightWithShadow", &DayTimeController::lightWithShadow)
        .Field("sunIntensityDay", &DayTimeController::sunIntensityDay)
        .Field("sunIntensityDuskDawn", &DayTimeController::sunIntensityDuskDawn)
        .Field("sunIntensityNight", &DayTimeController::sunIntensityNight)
        .Operation("SetupDay", &DayTimeController::SetupDay)
        .Operation("SetupDuskDawn", &DayTimeController::SetupDuskDawn)
        .Operation("SetupNight", &DayTimeController::SetupNight)
        // The console's `DayTimeController.SetupNight()`: the running scene's controller.
        .StaticOperation(
            "SetupDay", +[] { DayTimeController::ApplyToScene(DayTimeController::Setup::day); })
        .StaticOperation(
            "SetupDuskDawn",
            +[] { DayTimeController::ApplyToScene(DayTimeController::Setup::duskDawn); })
        .StaticOperation(
            "SetupNight",
            +[] { DayTimeController::ApplyToScene(DayTimeController::Setup::night); });
}

}  // namespace game
