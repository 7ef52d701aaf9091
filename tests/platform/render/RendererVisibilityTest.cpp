// Whether a renderer is in some camera's view, from the frustum alone, without a window.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererVisibility.h"

namespace platform::test {
namespace {

constexpr int kCarLayer = 11;
constexpr int kOtherLayer = 12;

TEST(RendererVisibilityTest, FrustumOfEveryCameraThatDrawsTheLayer) {
    struct Case {
        const char* name;
        Vec3 boxAt;  // the camera at the origin looks along +z, far plane 100
        bool cameraDrawsLayer;
        bool cameraEnabled;
        bool seen;
    };
    const Case cases[] = {
        {"in front", {0, 0, 20}, true, true, true},
        {"behind", {0, 0, -20}, true, true, false},
        {"beyond the far plane", {0, 0, 130}, true, true, false},
        {"box across the far plane", {0, 0, 100.4f}, true, true, true},
        {"off to the side", {80, 0, 20}, true, true, false},
        {"layer not drawn", {0, 0, 20}, false, true, false},
        {"camera switched off", {0, 0, 20}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime{RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
        runtime.NewScene("Visibility");
        SceneObject& eye = runtime.CreateObject("Eye");
        Camera& camera = eye.AddComponent<Camera>();
        camera.farClipPlane = 100;
        camera.cullingMask = Layers::kEverything;
        if (!c.cameraDrawsLayer) camera.ShowLayer(kCarLayer, false);
        camera.SetEnabled(c.cameraEnabled);
        // A camera that draws only other layers must not count either.
        SceneObject& other = runtime.CreateObject("OtherEye");
        other.AddComponent<Camera>().cullingMask = Layers::Mask(kOtherLayer);

        SceneObject& car = runtime.CreateObject("Car");
        car.layer = kCarLayer;
        car.transform.localPosition = c.boxAt;
        car.AddComponent<MeshFilter>().mesh = "Cube";
        const MeshRenderer& renderer = car.AddComponent<MeshRenderer>();
        EXPECT_EQ(IsSeenByAnyCamera(renderer), c.seen);
    }
}

TEST(RendererVisibilityTest, AnswerFollowsTheCameraAndTheRendererBeingSwitchedOff) {
    Runtime runtime{RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Visibility");
    SceneObject& eye = runtime.CreateObject("Eye");
    eye.AddComponent<Camera>();
    SceneObject& car = runtime.CreateObject("Car");
    car.transform.localPosition = {0, 0, 20};
    car.AddComponent<MeshFilter>().mesh = "Cube";
    MeshRenderer& renderer = car.AddComponent<MeshRenderer>();
    ASSERT_TRUE(IsSeenByAnyCamera(renderer));
    // Turning the camera round is no change to the scene's objects: the answer must follow.
    eye.transform.SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(IsSeenByAnyCamera(renderer));
    eye.transform.SetEulerAngles({0, 0, 0});
    renderer.SetEnabled(false);
    EXPECT_FALSE(IsSeenByAnyCamera(renderer));
    renderer.SetEnabled(true);
    // A second camera made later is found.
    eye.SetActive(false);
    EXPECT_FALSE(IsSeenByAnyCamera(renderer));
    SceneObject& second = runtime.CreateObject("Second");
    second.AddComponent<Camera>();
    EXPECT_TRUE(IsSeenByAnyCamera(renderer));
    // Destroyed, it sees no more.
    runtime.Destroy(second);
    runtime.FlushDestroys();
    EXPECT_FALSE(IsSeenByAnyCamera(renderer));
}

}  // namespace
}  // namespace platform::test
