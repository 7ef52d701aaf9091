// Merges static renderers that share a material, layer and shadow flags into large
// world-space buffers, one per cell of a coarse grid so cameras can still skip what they
// do not see. A group is rebuilt only when one of its members moved, changed material,
// was switched off or a new member joined.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "FrameScene.h"
#include "GlGeometry.h"
#include "platform/render/Material.h"

namespace platform {

struct StaticBatch {
    Material material;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    Bounds bounds;
    std::unique_ptr<GlGeometry> geometry;
};

class StaticBatcher {
public:
    void Update(const std::vector<RendererEntry>& statics);
    const std::vector<const StaticBatch*>& Batches() const { return batches_; }
    // Groups rebuilt by the last Update (0 when nothing changed).
    int RebuiltLastUpdate() const { return rebuilt_; }

private:
    // One sub-mesh of a renderer as merged into a group.
    struct Member {
        const MeshRenderer* renderer;
        uint64_t meshId;
        std::size_t subMesh;
        Mat4 model;
        friend bool operator==(const Member&, const Member&) = default;
    };
    // What a static renderer looked like when last merged.
    struct Seen {
        const MeshRenderer* renderer;
        uint64_t meshId;
        Mat4 model;
        std::vector<Material> materials;
        bool castShadows, receiveShadows;
    };
    bool SameAsLastFrame(const std::vector<RendererEntry>& statics) const;
    // Grid cell x, z, layer, casts, receives, material hash.
    using Key = std::tuple<int, int, int, bool, bool, std::size_t>;

    std::vector<Seen> lastFrame_;
    std::map<Key, std::vector<Member>> previous_;
    std::map<Key, std::unique_ptr<StaticBatch>> built_;
    std::vector<const StaticBatch*> batches_;
    int rebuilt_ = 0;
};

}  // namespace platform
