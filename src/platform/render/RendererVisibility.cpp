// The frustum of each camera at its share of the screen, against the renderer's world box.
#include "RendererVisibility.h"

#include <algorithm>

#include "Camera.h"
#include "Frustum.h"
#include "MeshFilter.h"
#include "MeshRenderer.h"
#include "platform/core/Device.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Tests a renderer's world box against the frustum of each enabled camera and stops at the first
// hit. IsSeenByAnyCamera takes the box from WorldBounds once, then builds each camera's projection
// with the aspect computed here. That aspect follows the camera's share of the screen: a rect half
// as wide on a 1920 by 1080 screen gives 960 / 1080, about 0.89.
float AspectOf(const Camera& camera) {
    const DeviceState& screen = Device::State();
    // At least one pixel each way, so an empty rect or screen cannot divide by zero.
    const float width = std::max(1.0f, camera.rect.z * static_cast<float>(screen.screenWidth));
    const float height = std::max(1.0f, camera.rect.w * static_cast<float>(screen.screenHeight));
    return width / height;
}

}  // namespace

Bounds WorldBounds(const MeshRenderer& renderer) {
    const Transform& t = renderer.GetTransform();
    const MeshFilter* filter = renderer.Owner().GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->CurrentMesh() : nullptr;
    if (!mesh) return {t.Position(), t.Position()};
    return mesh->LocalBounds().Transformed(t.LocalToWorld());
}

bool IsSeenByAnyCamera(const MeshRenderer& renderer) {
    if (!renderer.IsActiveAndEnabled()) return false;
    const int layer = renderer.Owner().layer;
    const Bounds bounds = WorldBounds(renderer);
    for (const Camera* camera : Camera::AllEnabled()) {
        // Checked before any matrix is built for a camera that would not draw this layer.
        if (!camera->IsActiveAndEnabled() || !camera->DrawsLayer(layer)) continue;
        const Mat4 viewProj = camera->ProjectionMatrix(AspectOf(*camera)) * camera->ViewMatrix();
        if (Frustum(viewProj).Intersects(bounds)) return true;
    }
    return false;
}

}  // namespace platform
