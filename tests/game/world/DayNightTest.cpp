// The day, dusk and night setups as the scene sees them, the start in daylight whatever the
// clock, the start's own choice on top, the console's switch, the night lamps and the glare.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "game/world/DayTimeController.h"
#include "game/world/LensFlareController.h"
#include "game/world/NightLightsController.h"
#include "platform/console/Console.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace game {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;
using Lit = DayTimeController::Setup;

// The three skies differ only in their name, which is what SkyName reads back to tell which one is
// in force.
platform::Material Sky(const char* name) {
    platform::Material sky;
    sky.name = name;
    sky.shader = "Skybox/Gradient";
    return sky;
}

// Alpha is held to exactly 1 and not to the expected colour's alpha, so every setup colour has to
// be opaque.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
    EXPECT_EQ(actual.a, 1.0f) << what;
}

// Angles compared round the circle: 360 and 0 are one rotation.
void ExpectEuler(Vec3 actual, Vec3 expected, const std::string& what) {
    // The remainder brings each difference into -180 to 180: 359.9995 against 0 gives -0.0005 and
    // passes. Axes are compared one by one, so the same rotation written as other angles would
    // fail.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(std::remainder(actual[axis] - expected[axis], 360.0f), 0, 1e-3f)
            << what << ", axis " << axis << ": " << actual[axis];
    }
}

// A driving scene's lighting: the controller with its three skies and two suns that start
// off-colour, and a night lamp.
class DayNightTest : public ::testing::Test {
protected:
    DayNightTest() {
        // The choice is static and read when the scene starts, so it is put back to day before
        // anything is built.
        DayTimeController::startSetup = Lit::day;
        BuildScene();
    }
    // The scene's objects, in the scene now active; nothing has started yet.
    void BuildScene() {
        DayTimeController::nightLightsOn = true;  // as a night drive before would leave it
        // This grey is no setup's ambient, so a test that finds the expected ambient knows that a
        // setup was applied.
        platform::RenderSettings::Current().ambientLight = {0.5f, 0.5f, 0.5f, 1};
        // The fixture's pointers are all assigned anew from here on. After a NewScene the old ones
        // belong to the scene before, so BuildScene has to run before they are used again.
        sunShadow = &Sun("Sun", platform::LightShadows::Hard);
        sunPlain = &Sun("SunNoShadow", platform::LightShadows::None);
        SceneObject& dayTime = runtime.CreateObject("DayTime");
        controller = &dayTime.AddComponent<DayTimeController>();
        controller->materialDay = Sky("SkyDay");
        controller->materialDuskDawn = Sky("SkyDuskDawn");
        controller->materialNight = Sky("SkyNight");
        controller->lightWithShadow = sunShadow;
        controller->lightWithoutShadow = sunPlain;
        // Unlike the 1 expected by day and at dusk, so the night case shows that the controller's
        // own field is used.
        controller->sunIntensityNight = 2.5f;
        // The lamp is not switched off here, so a start in daylight has to do that itself.
        lamp = &runtime.CreateObject("Lamp");
        runtime.CreateObject("Lamps").AddComponent<NightLightsController>().listOfLigths = {lamp};
    }
    // The flag, the start's choice and the clock are static and would carry over into the next
    // test.
    ~DayNightTest() override {
        DayTimeController::nightLightsOn = false;
        DayTimeController::startSetup = Lit::day;
        platform::Time::SetLocalClock(platform::Time::LocalClock::now());
    }

    // The starting angles differ from every setup's on all three axes. Of the colour, red and
    // green do so too, while blue 0.1 is also the night sun's, so a sun left untouched is told by
    // the other two.
    platform::Light& Sun(const char* name, platform::LightShadows shadows) {
        SceneObject& object = runtime.CreateObject(name);
        object.transform.SetLocalEulerAngles({10, 20, 30});
        auto& light = object.AddComponent<platform::Light>();
        light.color = {0.3f, 0.2f, 0.1f, 1};
        light.shadows = shadows;
        return light;
    }

    // A scene without a sky gives a readable word, so a failed comparison prints it instead of
    // following an empty skybox.
    std::string SkyName() {
        const auto& sky = platform::RenderSettings::Current().skybox;
        return sky ? sky->name : "(none)";
    }

    // The expected values come from the controller's own table, so this shows that a setup was
    // applied whole, not that its numbers are right; the test with literal values does that. Sky
    // and sun intensity are not looked at here, which is why callers check SkyName themselves.
    void ExpectSetup(Lit setup, const std::string& what) {
        const DayTimeController::Lighting& expected = DayTimeController::LightingOf(setup);
        const platform::RenderSettings& scene = platform::RenderSettings::Current();
        EXPECT_EQ(DayTimeController::nightLightsOn, expected.nightLightsOn) << what;
        ExpectColor(scene.ambientLight, expected.ambient, what + ": ambient");
        ExpectColor(scene.fogColor, expected.fog, what + ": fog");
        for (platform::Light* sun : {sunShadow, sunPlain}) {
            ExpectColor(sun->color, expected.sun, what + ": " + sun->Owner().name);
            ExpectEuler(sun->GetTransform().LocalEulerAngles(), expected.sunEuler,
                        what + ": " + sun->Owner().name);
        }
    }

    platform::Runtime runtime;
    DayTimeController* controller = nullptr;
    platform::Light* sunShadow = nullptr;
    platform::Light* sunPlain = nullptr;
    SceneObject* lamp = nullptr;
};

TEST_F(DayNightTest, EachSetupPutsItsSkyAmbientFogAndSunsInForce) {
    struct Case {
        Lit setup;
        bool nightLightsOn;
        const char* sky;
        Color ambient, fog, sun;
        Vec3 sunEuler;
        float intensity;
    };
    // The values are written out instead of read from LightingOf, so a change to that table has to
    // be repeated here. Day comes first while the lights flag still stands at true from
    // BuildScene, so it has to clear the flag.
    const Case cases[] = {
        {Lit::day,
         false,
         "SkyDay",
         {0.21f, 0.22f, 0.25f, 1},
         {0.44f, 0.55f, 0.68f, 1},
         {1, 1, 1, 1},
         {50, 170, 0},
         1},
        {Lit::duskDawn,
         false,
         "SkyDuskDawn",
         {0.32f, 0.33f, 0.30f, 1},
         {0.21f, 0.13f, 0.07f, 1},
         {1, 0.8f, 0.56f, 1},
         {13, 175, 5},
         1},
        {Lit::night,
         true,
         "SkyNight",
         {0.07f, 0.08f, 0.11f, 1},
         {0.03f, 0.07f, 0.11f, 1},
         {0.09f, 0.1f, 0.1f, 1},
         {50, 170, 0},
         2.5f},
    };
    for (const Case& c : cases) {
        const std::string what = c.sky;
        // No frame runs between this and the checks: a setup must take effect within the call.
        controller->Apply(c.setup);
        const platform::RenderSettings& scene = platform::RenderSettings::Current();
        EXPECT_EQ(DayTimeController::nightLightsOn, c.nightLightsOn) << what;
        EXPECT_EQ(SkyName(), c.sky);
        ExpectColor(scene.ambientLight, c.ambient, what + ": ambient");
        ExpectColor(scene.fogColor, c.fog, what + ": fog");
        for (platform::Light* sun : {sunShadow, sunPlain}) {
            ExpectColor(sun->color, c.sun, what + ": " + sun->Owner().name);
            ExpectEuler(sun->GetTransform().LocalEulerAngles(), c.sunEuler,
                        what + ": " + sun->Owner().name);
            EXPECT_EQ(sun->intensity, c.intensity) << what;
        }
    }
}

TEST_F(DayNightTest, TheSceneStartsInDaylightAtAnyHourOfTheDeviceClock) {
    for (int hour : {2, 6, 12, 17, 21}) {
        SCOPED_TRACE(hour);
        platform::Time::SetLocalClock(
            platform::Time::LocalClock::time_point(std::chrono::hours(24 * 20000 + hour)));
        // A controller starts once, so every hour needs a new scene and a new controller.
        runtime.NewScene("Drive");
        BuildScene();
        runtime.Tick(1.0 / 60.0);
        EXPECT_EQ(SkyName(), "SkyDay");
        ExpectSetup(Lit::day, "start");
        EXPECT_FALSE(lamp->ActiveSelf());
    }
}

TEST_F(DayNightTest, TheStartsChoiceComesRightAfterItsDaySetup) {
    for (Lit setup : {Lit::day, Lit::duskDawn, Lit::night}) {
        runtime.NewScene("Drive");
        // Has to be set before the tick, in which the controller starts and takes its choice.
        DayTimeController::startSetup = setup;
        BuildScene();
        runtime.Tick(1.0 / 60.0);
        ExpectSetup(setup, "start with " + SkyName());
        EXPECT_EQ(lamp->ActiveSelf(), setup == Lit::night) << SkyName();
    }
    // Night was the last choice in the loop, and ExpectSetup leaves the sky unchecked.
    EXPECT_EQ(SkyName(), "SkyNight");
}

// The command line's --time-of-day words; anything else leaves the start in daylight.
TEST(DayTimeSetupNamedTest, TheCommandLinesWordsNameTheirSetups) {
    struct Case {
        const char* word;
        std::optional<Lit> setup;
    };
    // The match is exact and minds case: "Night" names nothing, nor does "dawn", although dusk and
    // dawn share one setup.
    for (const Case& c :
         {Case{"day", Lit::day}, Case{"dusk", Lit::duskDawn}, Case{"night", Lit::night},
          Case{"Night", std::nullopt}, Case{"dawn", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(DayTimeController::SetupNamed(c.word), c.setup) << '"' << c.word << '"';
    }
}

// Dusk lowers the suns to 13 degrees and rolls them by 5. Night must write all three angles again,
// or it would inherit that tilt.
TEST_F(DayNightTest, DuskThenNightLeavesTheLampsOnAndTheSunsHigh) {
    controller->SetupDuskDawn();
    controller->SetupNight();
    EXPECT_TRUE(DayTimeController::nightLightsOn);
    ExpectEuler(sunShadow->GetTransform().LocalEulerAngles(), {50, 170, 0}, "Sun");
    ExpectEuler(sunPlain->GetTransform().LocalEulerAngles(), {50, 170, 0}, "SunNoShadow");
}

TEST_F(DayNightTest, TheConsoleSwitchesTheRunningScenesSetup) {
    // Lets the start's daylight setup pass first, so that it cannot replace what the console sets.
    runtime.Tick(1.0 / 60.0);
    platform::Console console(runtime, {.frame = [this] { runtime.Tick(1.0 / 60.0); }});
    std::ostringstream out;
    // Every line asks for another sky than the one before it, beginning from day, so a command
    // that reports Ok but does nothing still fails. The last one writes the name with a leading #
    // and must reach the same controller.
    for (const auto& [line, sky] :
         {std::pair{"call DayTimeController.SetupNight()", "SkyNight"},
          std::pair{"call DayTimeController.SetupDuskDawn()", "SkyDuskDawn"},
          std::pair{"call #DayTimeController.SetupDay()", "SkyDay"}}) {
        EXPECT_EQ(console.RunLine(line, out).status, platform::CommandResult::Status::Ok)
            << line << ": " << out.str();
        EXPECT_EQ(SkyName(), sky) << line;
    }
}

TEST_F(DayNightTest, TheLampsShineOnlyAtNightAndFollowEveryChange) {
    runtime.Tick(1.0 / 60.0);
    EXPECT_FALSE(lamp->ActiveSelf()) << "the scene starts in daylight";
    controller->SetupNight();
    // The setup changes the flag at once; the frame gives the lamps' controller its turn to
    // follow.
    runtime.Tick(1.0 / 60.0);
    EXPECT_TRUE(lamp->ActiveSelf());
    controller->SetupDuskDawn();
    runtime.Tick(1.0 / 60.0);
    EXPECT_FALSE(lamp->ActiveSelf());
}

TEST_F(DayNightTest, LampsPlacedAtNightStartLit) {
    runtime.Tick(1.0 / 60.0);
    controller->SetupNight();
    runtime.Tick(1.0 / 60.0);
    SceneObject& blockLamp = runtime.CreateObject("BlockLamp");
    // Off beforehand, so only its controller can have lit it. Night is already in force and does
    // not change again, so the controller must take up the present state when it starts instead of
    // waiting for a change.
    blockLamp.SetActive(false);
    runtime.CreateObject("Block").AddComponent<NightLightsController>().listOfLigths = {&blockLamp};
    runtime.Tick(1.0 / 60.0);
    EXPECT_TRUE(blockLamp.ActiveSelf());
}

// A lamp with its glare ahead of the main camera, which looks along +z from the origin.
class LensFlareTest : public ::testing::Test {
protected:
    LensFlareTest() {
        SceneObject& view = runtime.CreateObject("Main Camera");
        view.tag = "MainCamera";
        camera = &view.AddComponent<platform::Camera>();
        SceneObject& lamp = runtime.CreateObject("Lamp");
        flare = &lamp.AddComponent<platform::LensFlare>();
        // The lamp's own brightness, set before the first frame; the expected values below are
        // scaled from it.
        flare->brightness = 0.8f;
        lamp.AddComponent<LensFlareController>();
    }

    // The flare is not reset between calls, so the result must always be scaled from the original
    // 0.8. Scaling the last result instead would halve 0.4 to 0.2 in the third case, which stands
    // at the same depth as the second.
    float BrightnessAt(Vec3 lampPosition) {
        flare->GetTransform().SetPosition(lampPosition);
        // Two frames hold at least one physics step, where the glare is set.
        runtime.Tick(1.0 / 60.0);
        runtime.Tick(1.0 / 60.0);
        return flare->brightness;
    }

    platform::Runtime runtime;
    platform::Camera* camera = nullptr;
    platform::LensFlare* flare = nullptr;
};

TEST_F(LensFlareTest, TheGlareDimsWithDepthAlongTheViewAndIsOffBehindTheCamera) {
    struct Case {
        Vec3 lamp;
        float brightness;
        const char* where;
    };
    // In front of the near plane the values follow 0.8 * 4.5 / depth: 3.6 / 9 is 0.4 and 3.6 / 1.5
    // is 2.4. Depth is not distance: the lamp at (6, 3, 9) is about 11.2 m away, which would give
    // 0.32. At 0.2 the formula would give 18, but the clip plane turns the glare off.
    const Case cases[] = {
        {{0, 0, 4.5f}, 0.8f, "at the reference depth: its own brightness"},
        {{0, 0, 9}, 0.4f, "twice as deep: half"},
        {{6, 3, 9}, 0.4f, "off to the side at the same depth: the same"},
        {{0, 0, 1.5f}, 2.4f, "nearer: brighter"},
        {{0, 0, 0.2f}, 0, "in front of the near clip plane: not drawn"},
        {{3, 0, 0}, 0, "level with the camera"},
        {{0, 0, -9}, 0, "behind the camera"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BrightnessAt(c.lamp), c.brightness, 1e-5f) << c.where;
    }
}

TEST_F(LensFlareTest, TheDepthFollowsTheCamerasTurn) {
    camera->GetTransform().SetLocalEulerAngles({0, 90, 0});  // now looking along +x
    // Along the turned view the depth is x = 9, and z = 2 is only a shift to the side. The second
    // lamp, straight ahead before the turn, is now level with the camera and must give exactly 0.
    EXPECT_NEAR(BrightnessAt({9, 0, 2}), 0.4f, 1e-5f);
    EXPECT_EQ(BrightnessAt({0, 0, 9}), 0.0f);
}

}  // namespace
}  // namespace game
