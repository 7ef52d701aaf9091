// Building the stand-in driving scene and the truck the fuel tests share.
#include "FuelScene.h"

#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/drive/DriveState.h"
#include "game/truck/FuelController.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

LONGHAUL_REGISTER_TYPE(RecordingDriveScene) { type.Base<DriveScene>(); }

// Sets up the state that outlives a single runtime. The store goes in before the profile is reset,
// so that a profile read afterwards works on this test's own memory.
FuelScene::FuelScene() {
    runtime.SetSettings(&store);
    UserProfile::ResetForTests();
    platform::Time::SetTimeScale(1.0f);
    FuelController::currentGasTankState = 0;
    scene = &runtime.CreateObject("GameController").AddComponent<RecordingDriveScene>();
}

FuelScene::~FuelScene() {
    // The pointer refers to a component of `runtime`, which is destroyed after this body; left
    // set, it would dangle into the next test.
    DriveState::truck = nullptr;
    UserProfile::ResetForTests();
}

// Both kinds carry the truck tag, so only DriveState::truck tells the player's from another.
platform::SceneObject& FuelScene::Truck(float x, bool player) {
    platform::SceneObject& root = runtime.CreateObject(player ? "Truck" : "Car");
    root.tag = Constants::TAG_TRUCK;
    root.transform.localPosition = {x, 0, 0};
    auto& body = root.AddComponent<platform::RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& vehicle = root.AddComponent<platform::VehicleController>();
    vehicle.canControl = false;
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& part = runtime.CreateObject("Part");
        part.SetParent(&root);
        part.tag = Constants::TAG_TRUCK;
        // Boxes 2 m long at 2.5 m spacing leave half-metre gaps, so at DriveTo's pace they reach
        // an edge five frames apart.
        part.transform.localPosition = {static_cast<float>(i) * 2.5f, 0, 0};
        part.AddComponent<platform::BoxCollider>().size = {2, 2, 2};
    }
    if (player) DriveState::truck = &vehicle;
    return root;
}

void FuelScene::DriveTo(platform::SceneObject& who, float toX) {
    // Moves towards +x only, and does nothing if `who` is already there.
    while (who.transform.Position().x < toX) {
        platform::Vec3 at = who.transform.Position();
        at.x += 0.5f;
        who.transform.SetPosition(at);
        runtime.Tick(1.0 / 60.0);
    }
}

void FuelScene::Run(double seconds) {
    // Rounds to the nearest frame: 0.07 s is 4.2 frames and runs 4.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) runtime.Tick(1.0 / 60.0);
}

}  // namespace game
