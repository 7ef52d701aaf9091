// Box-mapped texture coordinates: metres along the faces of a renderer's own box.
#pragma once

#include "Bounds.h"
#include "platform/core/Math.h"

namespace platform {

// A vertex's coordinates in metres on the face its normal points out of. Side faces: u along
// the horizontal edge from the face's left corner as seen from outside, v up from the box's
// bottom; top and bottom: u = x, v = z from the min corner. `scale` is the object's scale,
// taking the mesh's local box to metres. The GL vertex shader computes the same.
Vec2 BoxUvMetres(Vec3 localPosition, Vec3 localNormal, const Bounds& localBounds, Vec3 scale);

// The scale along each local axis a matrix carries (mirroring ignored).
Vec3 ScaleOf(const Mat4& m);

}  // namespace platform
