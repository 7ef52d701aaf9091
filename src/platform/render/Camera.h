// A view of the scene: projection, clip planes, which layers it draws, where on the screen
// (or into which off-screen target) and in which order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

namespace platform {

enum class CameraClearFlags { Skybox = 0, SolidColor = 1, Depth = 2, Nothing = 3 };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // lower draws first
    uint32_t cullingMask = Layers::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Vec4 rect{0, 0, 1, 1};  // x, y, width, height as shares of the target
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    std::string targetTexture;   // an off-screen target by name; empty draws to the screen
    // An off-screen camera draws only every Nth frame and its target keeps the last picture
    // between: a mirror or a map at half rate costs half on a software renderer. All cameras
    // of one interval draw on the same frames, so two cameras sharing a target stay together.
    int renderInterval = 1;

    // Called by the renderer just before and after this camera draws.
    std::function<void(Camera&)> onPreRender;
    std::function<void(Camera&)> onPostRender;

    bool DrawsLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }
    void ShowLayer(int layer, bool shown);

    // World to view: the camera looks along its +z with +y up.
    Mat4 ViewMatrix() const;
    // Left-handed, depth -1..1, for the given width / height.
    Mat4 ProjectionMatrix(float aspect) const;
    // The same with the far plane no further than `farLimit`.
    Mat4 ProjectionMatrix(float aspect, float farLimit) const;
    // World point to (x, y) in 0..1 of the view, z the distance along the view axis.
    Vec3 WorldToViewportPoint(Vec3 world, float aspect) const;

    // The first active, enabled camera tagged "MainCamera", else null.
    static Camera* Main();
    // Every active, enabled camera of the live scenes, by depth (ties keep scene order).
    static std::vector<Camera*> AllByDepth();

    // Every camera whose enable hook has run and whose disable hook has not, in that order:
    // kept as cameras switch on and off, for the many asking each frame whether anything is
    // seen.
    static const std::vector<Camera*>& AllEnabled();

    ~Camera() override;
    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
