// Whether a renderer stands where some camera would draw it, by the frustum test alone, so
// the headless backend answers as the window would.
#pragma once

#include "Bounds.h"

namespace platform {

class MeshRenderer;

// The renderer's mesh bounds in world space; a point at its object without a mesh.
Bounds WorldBounds(const MeshRenderer& renderer);

// True when the renderer is on and inside the view of an active, enabled camera that draws
// its layer (nothing hidden behind other things is judged).
bool IsSeenByAnyCamera(const MeshRenderer& renderer);

}  // namespace platform
