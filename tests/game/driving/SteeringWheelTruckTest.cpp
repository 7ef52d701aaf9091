// The cabin's steering wheel: which axis it turns, by how much for the player's steering from
// any device, the tilt average's first frames, and a scene without its controller.
#include <gtest/gtest.h>

#include "game/cockpit/PlayerControls.h"
#include "game/cockpit/SteeringWheel.h"
#include "game/core/Constants.h"
#include "game/driving/GameController.h"
#include "game/driving/SteeringWheelTruck.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/Prefs.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {
namespace {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

// The wheel's pose before the truck's behaviour turns it: tilted towards the driver.
constexpr Vec3 kRest{55, 10, 20};

// The angle of the rotation that takes one pose to the other, whichever Euler angles describe
// them. The absolute value is needed because q and -q are the same rotation, and the cap at 1
// because rounding can lift the dot product just above it, where acos gives NaN.
float DegreesBetween(Quat a, Quat b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A driving scene's controller (held before its start: only its HUD wheel is read), the HUD
// wheel and the controls that hand the player's steering to the truck, and a cab wheel.
class CabinWheel : public ::testing::Test {
protected:
    CabinWheel() {
        runtime.SetSettings(&store);
        platform::VehicleInputSettings::steeringSource = platform::SteeringSource::Wheel;
        cabWheel.transform.SetLocalEulerAngles(kRest);
        hud.isHold = true;  // a finger on it, so it does not spring back
        hud.Interactable = false;
        controls.steeringWheel = &hud;
    }

    // These statics outlive the fixture, so whatever a test left in them would carry over into the
    // next one.
    ~CabinWheel() override {
        GameController::Instance = nullptr;
        platform::VehicleInputSettings::Reset();
        platform::VehiclePlayerInput::Reset();
    }

    // The stored control type, the scene's controller and the truck's behaviour, started.
    enum class Scene { WithController, ControllerWithoutHudWheel, NoController };
    // Builds a new truck on each call, and a new controller unless the scene is NoController. The
    // runtime owns both, so a caller that wants another truck destroys the last one first.
    SteeringWheelTruck& Truck(float steeringSpeed, bool x, bool y, bool z,
                              Scene scene = Scene::WithController) {
        if (scene != Scene::NoController) {
            auto& controller =
                runtime.CreateObject("GameController").AddComponent<GameController>();
            controller.SetEnabled(false);
            if (scene == Scene::WithController) controller.steeringWheelController = &hud;
        }
        auto& truck = runtime.CreateObject("Truck").AddComponent<SteeringWheelTruck>();
        // Filled in before the first Frame(), so the behaviour's first tick already has its wheel,
        // speed and axes.
        truck.steeringWheel = &cabWheel;
        truck.steeringSpeed = steeringSpeed;
        truck.rotatioAxisX = x;
        truck.rotatioAxisY = y;
        truck.rotatioAxisZ = z;
        return truck;
    }

    void Frame() { runtime.Tick(1.0 / 60.0); }
    Quat Turned() const { return cabWheel.transform.localRotation; }

    // The order of these members matters: the runtime keeps a pointer to the store, so the store
    // is declared first and destroyed last, and the references below are initialised from a
    // runtime that must already exist.
    platform::MemorySettingsStore store;
    platform::Runtime runtime;
    SceneObject& cabWheel = runtime.CreateObject("SteeringWheel");
    SteeringWheel& hud = runtime.CreateObject("HudWheel").AddComponent<SteeringWheel>();
    PlayerControls& controls = runtime.CreateObject("Controls").AddComponent<PlayerControls>();
};

TEST_F(CabinWheel, TurnsTheFirstFlaggedAxisAndKeepsTheOthers) {
    const struct {
        const char* what;
        bool x, y, z;
        Vec3 expected;
    } cases[] = {
        {"x and z flagged: x only", true, false, true, {-1.75f, kRest.y, kRest.z}},
        {"y", false, true, false, {kRest.x, -1.75f, kRest.z}},
        {"y and z: y", false, true, true, {kRest.x, -1.75f, kRest.z}},
        {"z", false, false, true, {kRest.x, kRest.y, -1.75f}},
        {"none: no turn", false, false, false, kRest},
    };
    for (const auto& c : cases) {
        // The last case left its own axis turned. Without this, x would still stand at -1.75 when
        // the y case expects kRest.x.
        cabWheel.transform.SetLocalEulerAngles(kRest);
        hud.wheelAngle = hud.maxAngle;  // full right
        SteeringWheelTruck& truck = Truck(100, c.x, c.y, c.z);
        // Two frames give the steering time to pass from the HUD wheel through the controls to the
        // truck before the pose is read.
        Frame();
        Frame();
        EXPECT_NEAR(DegreesBetween(Turned(), platform::QuatFromEulerDegrees(c.expected)), 0, 0.01f)
            << c.what;
        // Gone before the next case, or two behaviours would turn the same cab wheel about
        // different axes.
        runtime.Destroy(truck.Owner());
        runtime.FlushDestroys();
    }
}

// One truck serves all the rows, so each starts from the angle the last one left. The closing row
// must come back from -1.75 to 0, which shows that the angle is set afresh and does not add up.
// Right is negative, left positive.
TEST_F(CabinWheel, FollowsTheSteeringOfEveryControl) {
    const struct {
        const char* what;
        float hudWheel;  // -1 to 1
        float stick;     // the gamepad's left stick
        float angle;     // about z, degrees
    } cases[] = {
        {"on-screen wheel full right", 1, 0, -1.75f},
        {"on-screen wheel half left", -0.5f, 0, 0.875f},
        {"gamepad full left", 0, -1, 1.75f},
        {"both full right: full lock only", 1, 1, -1.75f},
        {"nothing", 0, 0, 0},
    };
    Truck(100, false, false, true);
    for (const auto& c : cases) {
        // Both inputs are written in every row, zeros included, so no steering is left over from
        // the row before.
        hud.wheelAngle = c.hudWheel * hud.maxAngle;
        runtime.InputNow().axes["GamepadLeftX"] = c.stick;
        Frame();
        Frame();
        const Vec3 expected{kRest.x, kRest.y, c.angle};
        EXPECT_NEAR(DegreesBetween(Turned(), platform::QuatFromEulerDegrees(expected)), 0, 0.01f)
            << c.what;
    }
}

TEST_F(CabinWheel, TiltStaysStraightUntilTheWindowIsFullThenAveragesIt) {
    platform::Prefs::SetInt(Constants::KEY_CONTROL_TYPE, Constants::CONTROL_TYPE_ACCELEROMETER);
    hud.wheelAngle = hud.maxAngle;  // not read in tilt mode
    SteeringWheelTruck& truck = Truck(100, false, false, true);
    for (int frame = 1; frame <= 23; ++frame) {
        // A different tilt each frame makes the mean tell which frames are in the window; a
        // constant one would give the same mean for any window.
        runtime.InputNow().acceleration = {static_cast<float>(frame), 0, -1};
        Frame();
        // From frame 21: the mean of frames frame-19 .. frame.
        const float mean = frame <= 20 ? 0 : static_cast<float>(frame) - 9.5f;
        // At frame 21 the window holds 2 to 21, mean 11.5, so the wheel stands at -40.25 degrees;
        // at frame 23 it holds 4 to 23, mean 13.5, giving -47.25.
        const Vec3 expected{kRest.x, kRest.y, -(mean * 100 * 0.035f)};
        EXPECT_NEAR(DegreesBetween(Turned(), platform::QuatFromEulerDegrees(expected)), 0, 0.01f)
            << "frame " << frame;
    }
    EXPECT_EQ(truck.controlType, Constants::CONTROL_TYPE_ACCELEROMETER);
    // Still 20 after 23 frames: each new sample beyond the window pushes an old one out.
    EXPECT_EQ(truck.buffer.size(), 20u);
}

// The HUD wheel, the gamepad and the tilt all ask for a turn here, so a wheel that stays straight
// shows that none of them gets through.
TEST_F(CabinWheel, WithoutTheSceneControllerOrItsHudWheelStaysStraight) {
    platform::Prefs::SetInt(Constants::KEY_CONTROL_TYPE, Constants::CONTROL_TYPE_ACCELEROMETER);
    hud.wheelAngle = hud.maxAngle;
    runtime.InputNow().axes["GamepadLeftX"] = 1;
    // NoController has to come first: the loop destroys only the truck, so a controller made in an
    // earlier pass would still be in the scene.
    for (const Scene scene : {Scene::NoController, Scene::ControllerWithoutHudWheel}) {
        cabWheel.transform.SetLocalEulerAngles(kRest);
        SteeringWheelTruck& truck = Truck(100, false, false, true, scene);
        // Longer than the 20-frame tilt window, so an average would have had time to show.
        for (int frame = 0; frame < 30; ++frame) {
            runtime.InputNow().acceleration = {1, 0, -1};
            Frame();
        }
        // Straight means z at 0, not the 20 of kRest: the behaviour still writes its axis, only
        // without a turn.
        const Quat straight = platform::QuatFromEulerDegrees({kRest.x, kRest.y, 0});
        EXPECT_NEAR(DegreesBetween(Turned(), straight), 0, 0.01f);
        EXPECT_EQ(truck.controlType, 0) << "the stored type is read only with a HUD wheel";
        EXPECT_FALSE(truck.steeringWheelController);
        runtime.Destroy(truck.Owner());
        runtime.FlushDestroys();
    }
}

}  // namespace
}  // namespace game
