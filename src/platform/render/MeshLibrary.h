// Meshes by name: the built-in primitives, meshes registered from code (procedural or
// combined), and meshes loaded from content/resources/Meshes/NAME.json.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Mesh.h"
#include "platform/core/Json.h"

namespace platform {

class MeshLibrary {
public:
    // Null (logged once per name) when no mesh has that name.
    static std::shared_ptr<const Mesh> Find(std::string_view name);
    static void Register(const std::string& name, std::shared_ptr<const Mesh> mesh);
    // A mesh from its JSON form: "positions", optional "normals" and "uvs" as flat number
    // arrays, "indices", optional "subMeshes" as [first, count] pairs. Null (logged, naming
    // `label`) when the data does not make a valid mesh.
    static std::shared_ptr<const Mesh> FromJson(const Json& j, std::string_view label);
    // Forgets registered and loaded meshes (tests, content reloads).
    static void Clear();
};

}  // namespace platform
