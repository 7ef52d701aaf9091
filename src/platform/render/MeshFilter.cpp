// Mesh lookup for a filter, and its reflected field.
#include "MeshFilter.h"

#include "MeshLibrary.h"
#include "platform/core/Reflection.h"

namespace platform {

// Resolves the mesh name lazily and keeps the result: SharedMesh lets CurrentMesh do the lookup,
// then shares what it found. After SetSharedMesh the name is no longer consulted, even if the mesh
// given was null.
std::shared_ptr<const Mesh> MeshFilter::SharedMesh() const {
    CurrentMesh();
    return resolved_;
}

const Mesh* MeshFilter::CurrentMesh() const {
    if (fromCode_) return resolved_.get();
    // A name that found nothing is looked up again on each call, so a mesh registered later is
    // still picked up.
    if (resolvedName_ != mesh || (!resolved_ && !mesh.empty())) {
        resolvedName_ = mesh;
        resolved_ = mesh.empty() ? nullptr : MeshLibrary::Find(mesh);
    }
    return resolved_.get();
}

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> m) {
    resolved_ = std::move(m);
    fromCode_ = true;
}

LONGHAUL_REGISTER_TYPE(MeshFilter) { type.Base<Component>().Field("mesh", &MeshFilter::mesh); }

}  // namespace platform
