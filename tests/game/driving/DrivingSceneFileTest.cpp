// The shipped driving scene as a whole: what its parts only do once wired together.
#include <gtest/gtest.h>

#include "DrivingSceneFixture.h"
#include "game/core/Constants.h"
#include "game/missions/CheckPointController.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using platform::SceneObject;

// Loads the real driving scene with a Pelkan job in the profile and follows the minimap marker
// from hidden to placed. The marker must exist and be drawn by a minimap camera before any route
// is known. Once the controller has a current waypoint, the marker must be visible above it.
class DrivingSceneFileTest : public DrivingSceneFixture {
protected:
    void Load() {
        // The profile has to be filled before the load, because the scene takes its truck and job
        // from it when it starts.
        SetProfile(VehicleType::pelkan, 1000, "JOB_PELKAN_1");
        ASSERT_TRUE(runtime.LoadSceneNow(Constants::SCENE_GAME_PLAY));
        Frames(1);
        ASSERT_NE(GameController::Instance.Get(), nullptr);
    }
};

TEST_F(DrivingSceneFileTest, TheMinimapMarksTheRoutesDestination) {
    Load();
    RouteCalculator* gps = RouteCalculator::instance.Get();
    ASSERT_NE(gps, nullptr);
    SceneObject* marker = gps->destinationMapIcon.Get();
    ASSERT_NE(marker, nullptr) << "the GPS has no destination marker";
    EXPECT_NE(marker->GetComponent<platform::MeshRenderer>(), nullptr);
    bool onTheMinimap = false;
    for (const platform::Camera* camera : runtime.FindObjectsOfType<platform::Camera>()) {
        // One camera has to meet both conditions: it renders to the minimap texture and its mask
        // includes the marker's layer.
        onTheMinimap = onTheMinimap ||
                       (camera->targetTexture == "Minimap" && camera->DrawsLayer(marker->layer));
    }
    EXPECT_TRUE(onTheMinimap) << "no minimap camera draws layer " << marker->layer;
    EXPECT_FALSE(marker->ActiveInHierarchy()) << "shown before there is a destination";

    // The pick-up asks for its route a few seconds of game time after the job starts.
    const double end = platform::Time::GameTime() + 2 * CheckPointController::kRouteDelay;
    // The limit is in game time and twice the route delay, so a scene that never asks for a route
    // ends the loop and fails on the null check below instead of hanging.
    while (!GameController::Instance->currentWaypoint && platform::Time::GameTime() < end) {
        Frames(1);
    }
    const Waypoint* destination = GameController::Instance->currentWaypoint.Get();
    ASSERT_NE(destination, nullptr) << "no route was asked for";
    ASSERT_TRUE(gps->routeLineObject);
    const platform::Vec3 at = destination->GetTransform().Position();
    EXPECT_TRUE(marker->ActiveInHierarchy());
    // Only x and z follow the waypoint; the height is a constant, whatever the height of the
    // destination.
    EXPECT_EQ(marker->transform.Position(),
              platform::Vec3(at.x, RouteCalculator::kMarkerHeight, at.z));
}

}  // namespace
}  // namespace game
