// A truck's cabin controls: the HUD lookups by name, the turn signals and hazards with their
// timing, the brake and reversing lights, the gear text and the needles' lower stops.
#include <gtest/gtest.h>

#include <cmath>

#include "CockpitFixture.h"
#include "game/cockpit/DashBoardCabin.h"
#include "game/ui/CustomEventTrigger.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"

namespace game::test {
namespace {

using platform::Color;
using Status = DashBoardCabin::DirectionalLightStatus;

// Runs a truck's cabin behaviour against a small HUD and checks lamps, lights, sounds, gear text
// and needles after a counted number of physics steps. The fixture builds the HUD and an inactive
// truck; a test changes what it needs and then calls SwitchOn, when the cabin looks up the HUD
// objects by name. Press runs a button's handler, RunSeconds lets the blink timers run, and
// ExpectLeft and ExpectRight read all parts of one side. Anything the cabin has to find or read at
// the start must therefore be set before SwitchOn.
constexpr Color kGrey = SignalSide::kOff;
constexpr Color kGreen = SignalSide::kLitLamp;
constexpr Color kWhite = SignalSide::kLitGlass;

// A truck with its lamps, lights and needles, and a HUD with the signal controls; the truck
// stays inactive until a test switches it on, as a prefab does when it is placed.
class DashBoardCabinTest : public CockpitFixture {
protected:
    // The HUD objects carry the names the cabin searches for, and the truck is made inactive
    // before its components are added, so the cabin starts only once its fields are filled and the
    // test has made its changes.
    DashBoardCabinTest() {
        hudLeftLamp = &HudImage(DashBoardCabin::kImageDirectionalLightLeft);
        hudRightLamp = &HudImage(DashBoardCabin::kImageDirectionalLightRight);
        stalk = &MakeRect(DashBoardCabin::kPivotDirectionalLightKey, {0, 0}, {16, 84});
        leftButton = &HudButton(DashBoardCabin::kButtonDirectionalLightLeft);
        rightButton = &HudButton(DashBoardCabin::kButtonDirectionalLightRight);
        hazardButton = &HudButton(DashBoardCabin::kButtonHazardLights);

        truck = &runtime->CreateObject("Truck");
        truck->SetActive(false);
        vehicle = &truck->AddComponent<platform::VehicleController>();
        vehicle->neutralGear = false;
        cabin = &truck->AddComponent<DashBoardCabin>();
        Lamp("CabinLampLeft", "SignalLampLeft");
        Lamp("CabinLampRight", "SignalLampRight");
        // Two renderers share this material name, so the left indicator is a group and not a
        // single lamp.
        Lamp("FrontLeft", "IndicatorLeft");
        Lamp("RearLeft", "IndicatorLeft");
        Lamp("FrontRight", "IndicatorRight");
        // The reversing glass is grey in the prefab; the behaviour changes it only with the lamps.
        Lamp("ReverseGlass", "ReverseLamp", kGrey);
        // The cabin gets names here, not references; they must match the material names given to
        // Lamp above, or the groups come up empty.
        cabin->materialDirectionalLightLeft = "SignalLampLeft";
        cabin->materialDirectionalLightRight = "SignalLampRight";
        cabin->externalDirectionalLightLeft = "IndicatorLeft";
        cabin->externalDirectionalLightRight = "IndicatorRight";
        cabin->materialReverseLight = "ReverseLamp";
        cabin->flashLightLeft = &FlashLight("FlashLightLeft");
        cabin->flashLightRight = &FlashLight("FlashLightRight");
        cabin->brakeLight = &truck->CreateChild("BrakeLights");
        cabin->reverseLight = &truck->CreateChild("ReverseLight");
        // Both lights start out, so a test that sees one lit knows that the cabin lit it.
        cabin->brakeLight->SetActive(false);
        cabin->reverseLight->SetActive(false);
        cabin->speedoMeterNeedle = &truck->CreateChild("SpeedoNeedle");
        cabin->tachoMeterNeedle = &truck->CreateChild("TachoNeedle");
        cabin->textGearPosition = &truck->CreateChild("Gear").AddComponent<platform::TextMesh>();
    }

    platform::Image& HudImage(const char* name) {
        return MakeRect(name, {0, 0}, {40, 30}).AddComponent<platform::Image>();
    }
    platform::SceneObject& HudButton(const char* name) {
        platform::SceneObject& button = MakeRect(name, {0, 0}, {80, 80});
        button.AddComponent<CustomEventTrigger>();
        return button;
    }
    // Lamps start in the lit glass colour unless told otherwise, so finding them grey after
    // SwitchOn proves that the cabin put them out.
    void Lamp(const char* name, const char* material, Color color = kWhite) {
        auto& renderer = truck->CreateChild(name).AddComponent<platform::MeshRenderer>();
        renderer.materials[0].name = material;
        renderer.materials[0].color = color;
    }
    platform::SceneObject& FlashLight(const char* name) {
        platform::SceneObject& o = truck->CreateChild(name);
        o.AddComponent<platform::Light>().type = platform::LightType::Point;
        return o;
    }

    void SwitchOn() {
        truck->SetActive(true);
        // The extra frame gives the newly active cabin a tick before the test looks at it.
        Frame();
    }
    void RunSeconds(float seconds) {
        // Rounding keeps a quotient just below a whole number from losing a step: with a step of
        // 0.02 s, 0.54 s must give 27 steps even if the division yields 26.999.
        const int steps = static_cast<int>(std::lround(seconds / platform::Time::kFixedDeltaTime));
        for (int i = 0; i < steps; ++i) PhysicsStep();
    }
    void Press(const platform::SceneObject* button) {
        // Calls the trigger directly instead of sending a pointer event. The HUD buttons all lie
        // on the same spot at the screen's centre, so a pointer could not choose between them.
        button->GetComponent<CustomEventTrigger>()->TouchDown();
    }

    Color Material(const char* name) const {
        return platform::MaterialGroup(*truck, name).GetColor();
    }
    bool LightOn(const char* name) const {
        return truck->Find(name)->GetComponent<platform::Light>()->Enabled();
    }
    // Whether `o` is turned by `degrees` about its local z axis.
    static bool Turned(const platform::SceneObject& o, float degrees) {
        const platform::Quat expected = platform::QuatFromEulerDegrees({0, 0, degrees});
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so this limit allows a
        // difference of about 0.16 degrees.
        return std::abs(glm::dot(o.transform.localRotation, expected)) > 1.0f - 1e-6f;
    }

    // The whole left side lit (or out), as one step leaves it.
    void ExpectLeft(bool lit, const char* when) const {
        // The HUD lamp and the lamp in the cabin turn green, while the indicator glass outside
        // turns white; all of them share grey for out.
        EXPECT_EQ(hudLeftLamp->color, lit ? kGreen : kGrey) << when;
        EXPECT_EQ(Material("SignalLampLeft"), lit ? kGreen : kGrey) << when;
        EXPECT_EQ(Material("IndicatorLeft"), lit ? kWhite : kGrey) << when;
        EXPECT_EQ(LightOn("FlashLightLeft"), lit) << when;
    }
    void ExpectRight(bool lit, const char* when) const {
        EXPECT_EQ(hudRightLamp->color, lit ? kGreen : kGrey) << when;
        EXPECT_EQ(Material("SignalLampRight"), lit ? kGreen : kGrey) << when;
        EXPECT_EQ(Material("IndicatorRight"), lit ? kWhite : kGrey) << when;
        EXPECT_EQ(LightOn("FlashLightRight"), lit) << when;
    }

    platform::Image* hudLeftLamp = nullptr;
    platform::Image* hudRightLamp = nullptr;
    platform::SceneObject* stalk = nullptr;
    platform::SceneObject* leftButton = nullptr;
    platform::SceneObject* rightButton = nullptr;
    platform::SceneObject* hazardButton = nullptr;
    platform::SceneObject* truck = nullptr;
    platform::VehicleController* vehicle = nullptr;
    DashBoardCabin* cabin = nullptr;
};

TEST_F(DashBoardCabinTest, SwitchingOnFindsTheHudAndPutsTheTrucksSignalsOut) {
    SwitchOn();
    EXPECT_EQ(cabin->carControllerV3.Get(), vehicle);
    EXPECT_EQ(cabin->buttonDirectionalLightLeft.Get(), leftButton);
    EXPECT_EQ(cabin->buttonDirectionalLightRight.Get(), rightButton);
    EXPECT_EQ(cabin->imageDirectionalLightLeft.Get(), hudLeftLamp);
    EXPECT_EQ(cabin->imageDirectionalLightRight.Get(), hudRightLamp);
    // The stalk is kept as its rect transform, since the cabin turns it; the buttons are kept as
    // objects.
    EXPECT_EQ(cabin->pivotDirectionalLightKey.Get(),
              stalk->GetComponent<platform::RectTransform>());
    for (const char* material :
         {"SignalLampLeft", "SignalLampRight", "IndicatorLeft", "IndicatorRight"}) {
        EXPECT_EQ(Material(material), kGrey) << material;
    }
    EXPECT_FALSE(LightOn("FlashLightLeft"));
    EXPECT_FALSE(LightOn("FlashLightRight"));
}

TEST_F(DashBoardCabinTest, LookupsSkipInactiveHudObjectsAndTheLampsNeedTheLeftOne) {
    // These are switched off before the truck is switched on, because the lookups run at that
    // moment.
    rightButton->SetActive(false);
    stalk->SetActive(false);
    hudLeftLamp->Owner().SetActive(false);
    SwitchOn();
    EXPECT_EQ(cabin->buttonDirectionalLightLeft.Get(), leftButton);
    EXPECT_FALSE(cabin->buttonDirectionalLightRight);
    EXPECT_FALSE(cabin->pivotDirectionalLightKey);
    // The right lamp is there and active, but without the left one neither is taken.
    EXPECT_FALSE(cabin->imageDirectionalLightLeft);
    EXPECT_FALSE(cabin->imageDirectionalLightRight);
}

TEST_F(DashBoardCabinTest, ButtonsRunTheCabinsHandlersInPlaceOfWhatWasAttached) {
    bool oldHandlerRan = false;
    // This handler is attached before the cabin starts, so the test shows that the cabin replaces
    // it and does not chain to it.
    leftButton->GetComponent<CustomEventTrigger>()->onTouchDown = [&] { oldHandlerRan = true; };
    SwitchOn();
    Press(leftButton);
    EXPECT_FALSE(oldHandlerRan);
    EXPECT_EQ(cabin->directionalLightStatus, Status::left);
    Press(rightButton);
    EXPECT_EQ(cabin->directionalLightStatus, Status::right);
    // The HUD outlives a truck that is parked or switched off; its buttons then do nothing.
    Press(rightButton);
    // Two ways of being off are tried in turn: first only the behaviour is disabled, then the
    // whole truck is inactive.
    cabin->SetEnabled(false);
    Press(leftButton);
    truck->SetActive(false);
    Press(hazardButton);
    // The status became none with the second right press. Had the disabled cabin taken the left
    // press, it would read left here.
    EXPECT_EQ(cabin->directionalLightStatus, Status::none);
    EXPECT_FALSE(cabin->alerIsOn);
}

TEST_F(DashBoardCabinTest, TheTrucksPicturesReplaceTheHudsOnlyWhenItHasThem) {
    // Both images must exist before SwitchOn, since the fixture's own HUD has neither of them.
    platform::Image& wheel = HudImage(DashBoardCabin::kSteeringWheelController);
    platform::Image& stick = HudImage(DashBoardCabin::kDirectionalLightStick);
    wheel.sprite = "Hud/SteeringWheel";
    stick.sprite = "Hud/Stick";
    cabin->spriteSteeringWheel = "Trucks/HelgarWheel";
    SwitchOn();
    EXPECT_EQ(wheel.sprite, "Trucks/HelgarWheel");
    EXPECT_EQ(stick.sprite, "Hud/Stick") << "the truck has no stalk picture of its own";
}

TEST_F(DashBoardCabinTest, ASignalIsLitHalfASecondAndOutHalfASecondFromThePress) {
    SwitchOn();
    Press(leftButton);
    // Left tilts the stalk by +15 degrees and right by -15; it stands at 0 with no signal.
    EXPECT_TRUE(Turned(*stalk, 15));
    ExpectLeft(true, "at the press");
    ExpectRight(false, "at the press");
    // Each step lands on the first physics step at or after its time.
    RunSeconds(0.48f);
    ExpectLeft(true, "at 0.48 s");
    RunSeconds(0.06f);
    ExpectLeft(false, "at 0.54 s");
    RunSeconds(0.42f);
    ExpectLeft(false, "at 0.96 s");
    RunSeconds(0.12f);
    ExpectLeft(true, "at 1.08 s");
    ExpectRight(false, "at 1.08 s");
}

TEST_F(DashBoardCabinTest, PressingLeftTwiceWithinHalfASecondPutsAllOutAtTheScheduledStep) {
    SwitchOn();
    Press(leftButton);
    RunSeconds(0.2f);
    // The second press changes the status and the stalk at once but leaves the lamps lit. The step
    // planned by the first press, due at 0.5 s, puts them out and ends the timer.
    Press(leftButton);
    EXPECT_EQ(cabin->directionalLightStatus, Status::none);
    EXPECT_TRUE(Turned(*stalk, 0));
    ExpectLeft(true, "the second press leaves the lamps to the step");
    // 0.2 + 0.34 = 0.54 s after the first press, just past the planned step.
    RunSeconds(0.34f);
    ExpectLeft(false, "after the scheduled step");
    ExpectRight(false, "after the scheduled step");
    EXPECT_FALSE(cabin->IsInvoking("AnimateDirectionalLight"));
}

TEST_F(DashBoardCabinTest, LeftThenRightSwitchesSidesInTheSameStep) {
    SwitchOn();
    Press(leftButton);
    RunSeconds(0.1f);
    Press(rightButton);
    EXPECT_TRUE(Turned(*stalk, -15));
    ExpectLeft(false, "after the right press");
    ExpectRight(true, "after the right press");
    // The step of the left press was replaced: the right side goes out 0.5 s after its own press.
    RunSeconds(0.46f);
    ExpectRight(true, "0.46 s after the right press");
    RunSeconds(0.08f);
    ExpectRight(false, "0.54 s after the right press");
}

TEST_F(DashBoardCabinTest, SwitchingOffAndOnAgainKeepsOneBlinkStep) {
    SwitchOn();
    Press(leftButton);
    // The signal is still set when the truck goes inactive, so switching on again has a blink to
    // resume.
    truck->SetActive(false);
    Frame();
    SwitchOn();
    // Switching on again resumes the blinking at once; a second timer would toggle twice per step.
    const bool litAtStart = hudLeftLamp->color == kGreen;
    RunSeconds(0.54f);
    // The colour is compared with the one noted at the start, so the test does not depend on which
    // phase the blinking resumes in. One step must change it, and the next must bring it back.
    EXPECT_NE(hudLeftLamp->color == kGreen, litAtStart);
    RunSeconds(0.54f);
    EXPECT_EQ(hudLeftLamp->color == kGreen, litAtStart);
}

TEST_F(DashBoardCabinTest, ADisabledCabinStopsBlinking) {
    // Setting the flag before SwitchOn starts the hazards too, so both blink timers are pending
    // when the cabin is disabled.
    cabin->alerIsOn = true;
    SwitchOn();
    Press(leftButton);
    // Timers of a disabled behaviour on an active object would still run.
    cabin->SetEnabled(false);
    // 0.6 s takes the time past the first step of both timers, each due after 0.5 s.
    RunSeconds(0.6f);
    ExpectLeft(true, "while disabled");
    // The first hazard step would have turned this white.
    EXPECT_EQ(Material("IndicatorRight"), kGrey);
}

TEST_F(DashBoardCabinTest, WithoutHudLampsTheTruckStillBlinks) {
    // With no HUD lamp to look at, the blink must keep its phase without reading that lamp's
    // colour.
    hudLeftLamp->Owner().SetActive(false);
    SwitchOn();
    Press(leftButton);
    EXPECT_EQ(Material("IndicatorLeft"), kWhite);
    RunSeconds(0.54f);
    EXPECT_EQ(Material("IndicatorLeft"), kGrey);
    RunSeconds(0.54f);
    EXPECT_EQ(Material("IndicatorLeft"), kWhite);
}

TEST_F(DashBoardCabinTest, HazardsRunWithTheObjectAndLeaveTheSignalLampsAlone) {
    cabin->alerIsOn = true;
    // The colour is noted because hazards must not touch this lamp, whatever it starts with;
    // neither the fixture nor this test sets it.
    const Color hudLamp = hudLeftLamp->color;
    SwitchOn();
    // Hazards already on when the truck starts wait half a second for their first lighting, unlike
    // the button, which lights them at the press.
    RunSeconds(0.48f);
    EXPECT_EQ(Material("IndicatorRight"), kGrey) << "the first step comes after 0.5 s";
    RunSeconds(0.06f);
    EXPECT_EQ(Material("IndicatorLeft"), kWhite);
    EXPECT_EQ(Material("IndicatorRight"), kWhite);
    EXPECT_TRUE(LightOn("FlashLightLeft"));
    EXPECT_TRUE(LightOn("FlashLightRight"));
    EXPECT_EQ(hudLeftLamp->color, hudLamp);
    EXPECT_EQ(Material("SignalLampLeft"), kGrey);
    RunSeconds(0.54f);
    EXPECT_EQ(Material("IndicatorLeft"), kGrey);
    EXPECT_FALSE(LightOn("FlashLightRight"));

    truck->SetActive(false);
    Frame();
    // The flag is still set, yet the timer must be gone once the truck is inactive.
    EXPECT_FALSE(cabin->IsInvoking("AnimateAlertLight"));
}

TEST_F(DashBoardCabinTest, TheHazardButtonTogglesTheFlashers) {
    SwitchOn();
    Press(hazardButton);
    EXPECT_TRUE(cabin->alerIsOn);
    EXPECT_EQ(Material("IndicatorRight"), kWhite) << "lit at the press";
    // The button lit the flashers at once, so the first timed step, at 0.5 s, puts them out.
    RunSeconds(0.54f);
    EXPECT_EQ(Material("IndicatorRight"), kGrey);
    Press(hazardButton);
    EXPECT_FALSE(cabin->alerIsOn);
    EXPECT_FALSE(cabin->IsInvoking("AnimateAlertLight"));
    RunSeconds(1.0f);
    EXPECT_EQ(Material("IndicatorRight"), kGrey);
}

TEST_F(DashBoardCabinTest, HazardsSwitchedOffWhileLitGoOutAtOnce) {
    platform::Image& hazardLamp = HudImage(DashBoardCabin::kImageHazardLights);
    SwitchOn();
    Press(hazardButton);
    // Without this check the grey expected at the end could also mean that the lamp had never lit.
    ASSERT_NE(hazardLamp.color, kGrey);
    // No time passes between the presses, so the hazards are lit when they are cancelled. They go
    // out within the press, while a cancelled signal waits for its planned step.
    Press(hazardButton);
    for (const char* material : {"IndicatorLeft", "IndicatorRight"}) {
        EXPECT_EQ(Material(material), kGrey) << material;
    }
    EXPECT_FALSE(LightOn("FlashLightLeft"));
    EXPECT_FALSE(LightOn("FlashLightRight"));
    EXPECT_EQ(hazardLamp.color, kGrey);
}

TEST_F(DashBoardCabinTest, EveryLightingClicksAndPuttingOutIsSilent) {
    auto& click = truck->CreateChild("IndicatorClick").AddComponent<platform::AudioSource>();
    click.clip = "Sounds/IndicatorClick.wav";
    // A clip that played on its own as the truck woke up would make the first check pass without
    // any press.
    click.playOnAwake = false;
    click.loop = true;  // a click stays audible until the test has heard it
    cabin->audioIndicatorClick = &click;
    SwitchOn();
    // Whether a click was heard since the last look.
    auto heard = [&click] {
        // Each look also stops the clip, so the next one reports only clicks made since then.
        const bool playing = click.IsPlaying();
        click.Stop();
        return playing;
    };
    Press(leftButton);
    EXPECT_TRUE(heard()) << "the signal lit at the press";
    RunSeconds(0.54f);
    EXPECT_FALSE(heard()) << "the signal put out";
    RunSeconds(0.54f);
    EXPECT_TRUE(heard()) << "the signal lit again";
    // This press cancels the signal while it is lit. The 0.6 s that follow take in the pending
    // step, which puts the lamps out and must make no sound.
    Press(leftButton);
    RunSeconds(0.6f);
    EXPECT_FALSE(heard()) << "the cancelled signal put out";

    Press(hazardButton);
    EXPECT_TRUE(heard()) << "the hazards lit at the press";
    RunSeconds(0.54f);
    EXPECT_FALSE(heard()) << "the hazards put out";
    RunSeconds(0.54f);
    EXPECT_TRUE(heard()) << "the hazards lit again";
}

TEST_F(DashBoardCabinTest, BrakeLightsFromATenthOfBrake) {
    SwitchOn();
    // 0.09 and 0.1 enclose the threshold, and 0.1 itself counts as braking. All cases run on one
    // truck in this order, so the last shows the lights going out again after full brake.
    const struct {
        float brake;
        bool lit;
    } cases[] = {{0.0f, false}, {0.09f, false}, {0.1f, true}, {1.0f, true}, {0.05f, false}};
    for (const auto& c : cases) {
        vehicle->brakeInput = c.brake;
        PhysicsStep();
        EXPECT_EQ(cabin->brakeLight->ActiveSelf(), c.lit) << c.brake;
    }
}

TEST_F(DashBoardCabinTest, GearTextAndReversingLightsFollowTheGearbox) {
    SwitchOn();
    // Neutral and a gear change both read N whatever the gear is. Gears count from zero, so 5
    // reads 6, and direction -1 gives R even with gear 0. The row after R checks that the
    // reversing lights go out again.
    const struct {
        bool neutral, changing;
        int gear, direction;
        const char* text;
    } cases[] = {
        {true, false, 0, 1, "N"},  {false, true, 2, 1, "N"},   {false, false, 0, 1, "1"},
        {false, false, 5, 1, "6"}, {false, false, 0, -1, "R"}, {false, false, 1, 1, "2"},
    };
    for (const auto& c : cases) {
        vehicle->neutralGear = c.neutral;
        vehicle->changingGear = c.changing;
        vehicle->currentGear = c.gear;
        vehicle->direction = c.direction;
        PhysicsStep();
        const bool reversing = std::string(c.text) == "R";
        EXPECT_EQ(cabin->textGearPosition->text, c.text);
        EXPECT_EQ(cabin->reverseLight->ActiveSelf(), reversing) << c.text;
        EXPECT_EQ(Material("ReverseLamp"), reversing ? kWhite : kGrey) << c.text;
    }
}

TEST_F(DashBoardCabinTest, NeedlesRestOnTheirLowerStops) {
    // The needle's angle is base plus speed times factor, but not below the stop. Speed 0 gives
    // -10 and is held at 0, 5 gives exactly 0, 6 gives -10 + 12 = 2, and 60 gives 110. In these
    // cases the field named as a maximum acts as the lower stop.
    cabin->speedoMeterNeedleAngle = -10;
    cabin->maxSpeedometerAngle = 0;
    cabin->speedoMeterFactor = 2;
    cabin->tachoMeterNeedleAngle = -30;
    cabin->maxTachometerNeedleAngle = -20;
    SwitchOn();
    // The engine figures fit one degree per 50 rpm from a base of -30: 400 gives -22 and is held
    // at -20, 600 gives -18 and 3000 gives 30.
    const struct {
        float speed, speedoAngle;
        float rpm, tachoAngle;
    } cases[] = {{0, 0, 0, -20}, {5, 0, 400, -20}, {6, 2, 600, -18}, {60, 110, 3000, 30}};
    for (const auto& c : cases) {
        vehicle->speed = c.speed;
        vehicle->engineRPM = c.rpm;
        PhysicsStep();
        EXPECT_FLOAT_EQ(cabin->actualspeedoMeterNeedleAngle, c.speedoAngle) << c.speed;
        EXPECT_FLOAT_EQ(cabin->actualtachoMeterNeedleAngle, c.tachoAngle) << c.rpm;
        // The angles count clockwise, and a positive turn about z goes the other way, hence the
        // minus sign.
        EXPECT_TRUE(Turned(*cabin->speedoMeterNeedle, -c.speedoAngle)) << c.speed;
        EXPECT_TRUE(Turned(*cabin->tachoMeterNeedle, -c.tachoAngle)) << c.rpm;
    }
}

}  // namespace
}  // namespace game::test
