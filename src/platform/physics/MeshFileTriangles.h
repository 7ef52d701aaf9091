// The triangles of a mesh resource (Meshes/NAME.json) for colliders: its positions and indices,
// read once per file, so a collider can share the mesh its renderer draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace platform {

struct MeshFileTriangles {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;  // three per triangle, each naming a position

    // Null (logged) when the file is missing or does not hold whole triangles over its
    // positions.
    static std::shared_ptr<const MeshFileTriangles> Find(std::string_view meshName);
    // The same from the file's JSON; `label` names it in the log.
    static std::shared_ptr<const MeshFileTriangles> FromJson(const Json& j, std::string_view label);
};

}  // namespace platform
