// The merge and its registration.
#include "MeshCombine.h"

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

// A descendant whose renderer draws nothing adds nothing to the picture.
bool Draws(const platform::MeshFilter& holder) {
    const auto* renderer = holder.Owner().GetComponent<platform::MeshRenderer>();
    return renderer && renderer->Enabled();
}

}  // namespace

// Collects the meshes first and hides their renderers only after the merge. The object needs a
// MeshFilter of its own to hold the result.
void MeshCombine::Start() {
    auto* own = Owner().GetComponent<platform::MeshFilter>();
    if (!own) {
        platform::Log::Error("MeshCombine on ", Owner().Path(), ": the object has no MeshFilter");
        SetEnabled(false);
        return;
    }
    // Takes each vertex from its holder's space through the world into this object's space. For
    // the object's own mesh the two matrices cancel out.
    const platform::Mat4 worldToLocal = GetTransform().WorldToLocal();
    std::vector<platform::CombineInstance> instances;
    std::vector<platform::MeshRenderer*> sources;
    for (platform::MeshFilter* holder : Owner().GetComponentsInChildren<platform::MeshFilter>()) {
        // The object's own mesh goes in whether or not its renderer draws, and that renderer is
        // left as it is, since it has to show the merged mesh.
        const bool isOwn = holder == own;
        if (!isOwn && !Draws(*holder)) continue;
        instances.push_back(
            {holder->SharedMesh(), worldToLocal * holder->GetTransform().LocalToWorld()});
        // `Draws` has already found this renderer, so the pointer is not null.
        if (!isOwn) sources.push_back(holder->Owner().GetComponent<platform::MeshRenderer>());
    }
    // A new mesh is made, so the source meshes, which other objects may share, are not altered.
    own->SetSharedMesh(std::make_shared<platform::Mesh>(platform::Mesh::Combine(instances)));
    for (platform::MeshRenderer* source : sources) source->SetEnabled(false);
    Owner().SetActive(true);
    SetEnabled(false);
}

LONGHAUL_REGISTER_TYPE(MeshCombine) {
    type.Base<platform::Behaviour>().Field("combine", &MeshCombine::combine);
}

}  // namespace game
