// The HUD minimap prefab: its cameras look straight down from above the truck into the
// target its panel shows, the route drawn over the streets and inside their clip range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TruckStandIn.h"
#include "game/navigation/MapCameraController.h"
#include "game/navigation/RouteCalculator.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

using platform::Camera;
using platform::Layers;
using platform::Vec3;

class MinimapPrefab : public testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        runtime.NewScene("Drive");
        minimap = runtime.Instantiate("Hud/Minimap");
        ASSERT_NE(minimap, nullptr);
        carrier = minimap->GetComponentInChildren<MapCameraController>();
        ASSERT_NE(carrier, nullptr);
        cameras = carrier->Owner().GetComponentsInChildren<Camera>();
        ASSERT_EQ(cameras.size(), 2u);
        if (cameras[0]->depth > cameras[1]->depth) std::swap(cameras[0], cameras[1]);
    }
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    platform::SceneObject* minimap = nullptr;
    MapCameraController* carrier = nullptr;
    std::vector<Camera*> cameras;  // streets first, then the route drawn over them
};

TEST_F(MinimapPrefab, TheRouteIsDrawnOverTheStreetsIntoThePanelsTarget) {
    const Camera& streets = *cameras[0];
    const Camera& route = *cameras[1];
    const uint32_t minimapMask = Layers::Mask(Layers::NameToLayer("Minimap"));
    const uint32_t roadMask = Layers::Mask(Layers::NameToLayer("Road"));
    const uint32_t blockMask = Layers::Mask(Layers::NameToLayer("Building"));
    // The streets and the blocks' roofs, nothing else of the world (trees and traffic cost
    // frames on a software renderer).
    EXPECT_EQ(streets.cullingMask, roadMask | blockMask);
    // The line lies below the streets: drawn with the streets it would be hidden by them.
    EXPECT_EQ(route.cullingMask, minimapMask);
    EXPECT_EQ(route.clearFlags, platform::CameraClearFlags::Depth);
    EXPECT_NE(streets.clearFlags, platform::CameraClearFlags::Depth);
    EXPECT_FALSE(platform::Log::Contains("prefab"));

    std::vector<std::string> shown;
    for (const platform::Image* image : minimap->GetComponentsInChildren<platform::Image>()) {
        if (!image->sprite.empty() && !image->sprite.starts_with("Textures/")) {
            shown.push_back(image->sprite);
        }
    }
    ASSERT_EQ(shown.size(), 1u);
    for (const Camera* camera : cameras) {
        EXPECT_EQ(camera->targetTexture, shown.front());
        EXPECT_TRUE(camera->orthographic);
        EXPECT_EQ(camera->orthographicSize, streets.orthographicSize);
        // Everything from the route line up to the camera is in view.
        const float deepest = MapCameraController::kHeight - RouteCalculator::kLineHeight;
        EXPECT_LT(camera->nearClipPlane, MapCameraController::kHeight);
        EXPECT_GT(camera->farClipPlane, deepest);
    }
}

TEST_F(MinimapPrefab, TheCamerasLookDownWithTheTruckAheadAtTheTop) {
    platform::SceneObject& truck = runtime.CreateObject("Truck");
    truck.transform.SetPositionAndRotation(Vec3(100, 3, 50),
                                           platform::QuatFromEulerDegrees(Vec3(8, 90, 0)));
    const TruckStandIn stand(&truck);
    runtime.Tick(0.03);

    for (const Camera* camera : cameras) {
        const platform::Transform& view = camera->GetTransform();
        EXPECT_TRUE(Near(view.Position(), Vec3(100, MapCameraController::kHeight, 50)));
        EXPECT_TRUE(Near(view.Forward(), Vec3(0, -1, 0)));
        EXPECT_TRUE(Near(view.Up(), Vec3(1, 0, 0)));
    }
}

TEST(DestinationMarkerPrefab, SitsOnTheMinimapLayer) {
    platform::Log::Clear();
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Drive");
    const platform::SceneObject* marker = runtime.Instantiate("Hud/DestinationMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->layer, Layers::NameToLayer("Minimap"));
    EXPECT_NE(marker->GetComponent<platform::MeshRenderer>(), nullptr);
}

}  // namespace
}  // namespace game
