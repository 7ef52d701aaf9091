// The single light's timeline and its start delay, and the light group's sides, pedestrian
// lamps and barriers, all on game time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TrafficScene.h"
#include "game/traffic/TrafficLightGroupController.h"

namespace game::test {
namespace {

using Status = TraficLightStatus;

// Runs lights on game time and compares the materials their lamps show with a written timeline.
// Materials carry nothing but a name here, so a lamp's state can be read back as text such as
// "red" or "off". TrafficLightTest builds one light with three lamps; LightGroupTest adds a
// two-sided group with pedestrian lamps and barriers to the same scene. Tests set up their lights
// before the first tick, then step forward through sample times, which must be in rising order
// because time cannot run back.
platform::Material Named(const std::string& name) {
    platform::Material m;
    m.name = name;
    return m;
}

// Reads the first material slot; a lamp with no materials gives an empty text instead of failing.
std::string Shown(const platform::MeshRenderer& lamp) {
    return lamp.materials.empty() ? "" : lamp.materials.front().name;
}

class TrafficLightTest : public TrafficScene {
protected:
    TraficLightController& SingleLight(float lightTime, float startDelay) {
        TraficLightController& light = Light({0, 0, 0});
        light.traficLightTime = lightTime;
        light.startDelay = startDelay;
        // The order red, yellow, green is the one the controller lights by and the one Lamps()
        // prints.
        light.listOfLights = {&Lamp("Red"), &Lamp("Yellow"), &Lamp("Green")};
        light.materialRedLight = Named("red");
        light.materialYellowLight = Named("yellow");
        light.materialGreenLight = Named("green");
        light.materialLightOff = Named("off");
        return light;
    }
    // Red, yellow and green lamps as one text, e.g. "red off off".
    static std::string Lamps(const TraficLightController& light) {
        std::string text;
        for (const auto& lamp : light.listOfLights)
            text += (text.empty() ? "" : " ") + Shown(*lamp);
        return text;
    }
};

// The expected cycle is red for lightTime, green for lightTime - 2, then 2 s of yellow, twice
// lightTime in all. A start delay puts extra red in front of it.
TEST_F(TrafficLightTest, SingleLightFollowsItsTimeline) {
    struct Sample {
        double at;
        Status status;
        const char* lamps;
    };
    struct Case {
        const char* name;
        float lightTime, startDelay;
        std::vector<Sample> samples;
    };
    // With 15: red to 15, green for 13 s to 28, yellow to 30. With 2 the green lasts 0 s, so red
    // gives way to yellow at 2. With 16 and a delay of 16: red to 32, green to 46, yellow to 48.
    // Samples sit 0.1 s either side of a change so that one frame of 1/60 s cannot blur them.
    const Case cases[] = {
        {"changes at 0, 15, 28, 30, 45 s",
         15,
         0,
         {{0.1, Status::red, "red off off"},
          {14.9, Status::red, "red off off"},
          {15.1, Status::green, "off off green"},
          {27.9, Status::green, "off off green"},
          {28.1, Status::yellow, "off yellow off"},
          {29.9, Status::yellow, "off yellow off"},
          {30.1, Status::red, "red off off"},
          {44.9, Status::red, "red off off"},
          {45.1, Status::green, "off off green"}}},
        // A green phase of 0 s: yellow comes with the same change.
        {"traficLightTime 2",
         2,
         0,
         {{1.9, Status::red, "red off off"},
          {2.1, Status::yellow, "off yellow off"},
          {4.1, Status::red, "red off off"},
          {6.1, Status::yellow, "off yellow off"}}},
        {"start delay shows red until the first change",
         16,
         16,
         {{0.1, Status::red, "red off off"},
          {16.1, Status::red, "red off off"},
          {31.9, Status::red, "red off off"},
          {32.1, Status::green, "off off green"},
          {46.1, Status::yellow, "off yellow off"},
          {48.1, Status::red, "red off off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime->NewScene("Lights");
        // Taken after the new scene is made, so the samples count from this light's creation
        // whatever the clock reads.
        const double start = Now();
        TraficLightController& light = SingleLight(c.lightTime, c.startDelay);
        for (const Sample& s : c.samples) {
            RunUntil(start + s.at);
            SCOPED_TRACE(s.at);
            EXPECT_EQ(light.currentStatus, s.status);
            EXPECT_EQ(Lamps(light), s.lamps);
        }
    }
}

// Lateness must not add up. Forty cycles hold 120 changes; if each pushed the next back by just
// 0.01 s, the light would be 1.2 s behind and still yellow when red is expected at 1200.3.
TEST_F(TrafficLightTest, SingleLightKeepsItsCycleOverALongRunWhateverTheFrameLength) {
    TraficLightController& light = SingleLight(15, 0);
    // Frames that never land on a change: each change would start a little late.
    auto runTo = [&](double t) {
        while (Now() < t) runtime->Tick(0.07);
    };
    // Forty whole cycles of 30 s, plus 0.3 s, which is more than one 0.07 s frame and so leaves
    // the change time to happen.
    runTo(40 * 30 + 0.3);
    EXPECT_EQ(light.currentStatus, Status::red);
    runTo(40 * 30 + 15.3);
    EXPECT_EQ(light.currentStatus, Status::green);
    runTo(40 * 30 + 28.3);
    EXPECT_EQ(light.currentStatus, Status::yellow);
}

TEST_F(TrafficLightTest, LightWithoutLampsStillCycles) {
    TraficLightController& light = Light({0, 0, 0});
    light.listOfLights = {&Lamp("RedOnly")};  // short list
    RunUntil(15.5);
    EXPECT_EQ(light.currentStatus, Status::green);
    // Emptied while green, so the change to yellow at 28 s meets a list with no lamps at all.
    light.listOfLights.clear();
    RunUntil(28.5);
    EXPECT_EQ(light.currentStatus, Status::yellow);
}

class LightGroupTest : public TrafficLightTest {
protected:
    LightGroupTest() {
        platform::SceneObject& o = runtime->CreateObject("Group");
        group = &o.AddComponent<TrafficLightGroupController>();
        // Vehicle and pedestrian lamps share a list, and the lamp's name decides which material it
        // gets: "Walk" in it selects the walking one.
        group->listOfMeshRendererGreen1 = {&Lamp("Green1"), &Lamp("Green1Walk"),
                                           &Lamp("green walk 1")};
        group->listOfMeshRendererYellow1 = {&Lamp("Yellow1")};
        group->listOfMeshRendererRed1 = {&Lamp("Red1"), &Lamp("Red1Walk")};
        group->listOfMeshRendererGreen2 = {&Lamp("Green2"), &Lamp("Green2Walk")};
        group->listOfMeshRendererYellow2 = {&Lamp("Yellow2")};
        group->listOfMeshRendererRed2 = {&Lamp("Red2"), &Lamp("Red2Walk")};
        barrier1 = &runtime->CreateObject("Barrier1");
        barrier2 = &runtime->CreateObject("Barrier2");
        group->listOfBoxCollidet1 = {barrier1};
        group->listOfBoxCollidet2 = {barrier2};
        group->materialOff = Named("off");
        group->materialGreenOn = Named("green");
        group->materialYellowOn = Named("yellow");
        group->materialRedOn = Named("red");
        group->materialGreenWalkOn = Named("walk");
        group->materialRedWalkOn = Named("dontwalk");
    }
    std::string Shows(const std::string& lamp) const {
        // Neither the lookup nor the component is checked, so the name must be that of a lamp made
        // in the constructor, and the names there must stay distinct.
        return Shown(*runtime->FindByName(lamp)->GetComponent<platform::MeshRenderer>());
    }

    TrafficLightGroupController* group = nullptr;
    platform::SceneObject* barrier1 = nullptr;
    platform::SceneObject* barrier2 = nullptr;
};

TEST_F(LightGroupTest, SidesAlternateOnTheThirtyTwoSecondCycleWithPedestrianLamps) {
    struct Lamps {
        double at;
        const char* green1;
        const char* green1Walk;
        const char* lowerCaseWalk;  // "walk" in lower case is a vehicle lamp
        const char* yellow1;
        const char* red1;
        const char* red1Walk;
        const char* green2;
        const char* green2Walk;
        const char* yellow2;
        const char* red2;
        const char* red2Walk;
    };
    // Side one goes for the first 16 s and side two for the next 16. The walk lamp stays lit
    // through its side's yellow, as at 12 and 28 s. The last row is 32 + 4 s and must equal the
    // first.
    const Lamps samples[] = {
        {4, "green", "walk", "green", "off", "off", "off", "off", "off", "off", "red", "dontwalk"},
        {12, "off", "walk", "off", "yellow", "off", "off", "off", "off", "off", "red", "dontwalk"},
        {20, "off", "off", "off", "off", "red", "dontwalk", "green", "walk", "off", "off", "off"},
        {28, "off", "off", "off", "off", "red", "dontwalk", "off", "walk", "yellow", "off", "off"},
        {36, "green", "walk", "green", "off", "off", "off", "off", "off", "off", "red", "dontwalk"},
    };
    for (const Lamps& s : samples) {
        RunUntil(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_EQ(Shows("Green1"), s.green1);
        EXPECT_EQ(Shows("Green1Walk"), s.green1Walk);
        EXPECT_EQ(Shows("green walk 1"), s.lowerCaseWalk);
        EXPECT_EQ(Shows("Yellow1"), s.yellow1);
        EXPECT_EQ(Shows("Red1"), s.red1);
        EXPECT_EQ(Shows("Red1Walk"), s.red1Walk);
        EXPECT_EQ(Shows("Green2"), s.green2);
        EXPECT_EQ(Shows("Green2Walk"), s.green2Walk);
        EXPECT_EQ(Shows("Yellow2"), s.yellow2);
        EXPECT_EQ(Shows("Red2"), s.red2);
        EXPECT_EQ(Shows("Red2Walk"), s.red2Walk);
    }
}

// Barriers stand exactly while their side is red, and single lights timed to a side go
// exactly while it goes.
TEST_F(LightGroupTest, BarriersAndSingleLightsFollowTheSides) {
    // Red to 16, green to 30, yellow to 32: this light goes in the second half of each 32 s cycle,
    // together with side two.
    const TraficLightController& withSideTwo = SingleLight(16, 0);
    // The delay shifts the same cycle by 16 s, so it goes from 32 to 48, from 64 to 80 and so on,
    // with side one.
    const TraficLightController& withSideOne = SingleLight(16, 16);
    for (int second = 0; second < 160; ++second) {
        // Sampling at the half second keeps clear of the changes, which fall on whole seconds. The
        // 160 s cover five full cycles.
        RunUntil(second + 0.5);
        SCOPED_TRACE(second);
        // Second 40 gives 8, so side one goes; second 50 gives 18, so side two does.
        const bool sideOneGoes = second % 32 < 16;
        EXPECT_EQ(barrier1->ActiveSelf(), !sideOneGoes);
        EXPECT_EQ(barrier2->ActiveSelf(), sideOneGoes);
        EXPECT_EQ(withSideTwo.currentStatus != Status::red, !sideOneGoes);
        // The delayed light is red for its first 32 s, while side one already goes from 0 to 16,
        // so the two can be compared from the second cycle on.
        if (second >= 32) {
            EXPECT_EQ(withSideOne.currentStatus != Status::red, sideOneGoes);
        }
    }
}

}  // namespace
}  // namespace game::test
