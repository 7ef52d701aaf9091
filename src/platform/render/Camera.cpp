// Camera matrices, lookup and reflected fields.
#include "Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "SceneWalk.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace platform {

// Turns a camera's fields and its object's pose into view and projection matrices, and finds the
// cameras in use. A world point passes through ViewMatrix, then ProjectionMatrix, then the divide
// by w in WorldToViewportPoint. Main and AllByDepth walk the scenes on every call, while
// AllEnabled hands out one shared list that the enable and disable hooks and the destructor keep
// current.
void Camera::ShowLayer(int layer, bool shown) {
    if (shown) {
        cullingMask |= Layers::Mask(layer);
    } else {
        cullingMask &= ~Layers::Mask(layer);
    }
}

Mat4 Camera::ViewMatrix() const {
    // The pose takes only position and rotation, so a scaled camera object does not stretch the
    // view.
    const Transform& t = GetTransform();
    Mat4 pose = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const { return ProjectionMatrix(aspect, farClipPlane); }

Mat4 Camera::ProjectionMatrix(float aspect, float farLimit) const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    // The far plane stays at least 1e-3 beyond the near one, so the depth range cannot collapse:
    // near 0.3 with a farLimit of 0.1 gives a far plane of 0.301.
    float farPlane = std::max(std::min(farClipPlane, farLimit), nearPlane + 1e-3f);
    aspect = aspect > 0 ? aspect : 1.0f;
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world, float aspect) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix(aspect) * view;
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // The divide gives -1..1 across the view, moved here to 0..1: 0.5 becomes 0.75. z comes from
    // view space, so it is negative behind the camera.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

const std::vector<Camera*>& Camera::AllEnabled() { return EnabledCameras(); }

// The list holds bare pointers, so a camera must leave it before its memory goes, even if
// OnDisable has not run.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = EnabledCameras();
    // A second enable without a disable keeps the single entry and its place in the order.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    Camera* found = nullptr;
    SceneWalk::ActiveObjects([&](SceneObject& o) {
        // The walk goes on after a match, so later objects are passed over here to keep the first
        // one.
        if (found || o.tag != "MainCamera") return;
        if (auto* c = o.GetComponent<Camera>(); c && c->Enabled()) found = c;
    });
    return found;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras = SceneWalk::Enabled<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

LONGHAUL_REGISTER_TYPE(Camera) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("renderInterval", &Camera::renderInterval);
}

}  // namespace platform
