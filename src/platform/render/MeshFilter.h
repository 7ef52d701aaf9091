// Gives a renderer its mesh: a mesh name from the library, or a mesh set from code.
#pragma once

#include <memory>
#include <string>

#include "Mesh.h"
#include "platform/core/Component.h"

namespace platform {

class MeshFilter : public Component {
public:
    std::string mesh;  // a library name; ignored once a mesh was set from code

    // The mesh in use, resolved from the name on first use; null when there is none.
    std::shared_ptr<const Mesh> SharedMesh() const;
    // The same without sharing it, for a renderer reading thousands of filters a frame.
    const Mesh* CurrentMesh() const;
    void SetSharedMesh(std::shared_ptr<const Mesh> m);

    bool WantsFrameHooks() const override { return false; }

private:
    mutable std::shared_ptr<const Mesh> resolved_;
    mutable std::string resolvedName_;
    bool fromCode_ = false;
};

}  // namespace platform
