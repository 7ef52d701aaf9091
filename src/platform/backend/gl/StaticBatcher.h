// Merges static renderers that share a material, layer and shadow flags into large
// world-space buffers, one per cell of a coarse grid so cameras can still skip what they
// do not see. A group is rebuilt only when one of its members moved, was switched off or a
// new member joined. A member whose materials differ from those it was merged with (a
// building fading out of the way) is drawn apart and its part of the group skipped; it
// returns to the group when its materials are back, or joins with its new look once that
// has stayed opaque and unchanged for a while.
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
    struct IndexRange {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    Material material;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    Bounds bounds;
    std::unique_ptr<GlGeometry> geometry;
    // What to draw: the whole buffer but the members drawn apart.
    std::vector<IndexRange> drawRanges;

    // Each member's indices, in buffer order.
    struct MemberRange {
        const MeshRenderer* renderer;
        IndexRange range;
    };
    std::vector<MemberRange> members;
};

class StaticBatcher {
public:
    // Frames a changed but steady opaque look waits before it is merged as it is.
    static constexpr int kSettleFrames = 120;

    // Brings the groups up to date with this frame's static renderers and lists in `apart` the
    // ones to be drawn on their own. `changed`: the list, or a member's mesh, pose or flags,
    // changed since the last update (FrameScene::StaticsChanged); their looks are compared
    // every time.
    void Update(const std::vector<RendererEntry>& statics, bool changed,
                std::vector<const RendererEntry*>& apart);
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
    // A static renderer as last seen.
    struct Seen {
        const MeshRenderer* renderer;
        bool isMerged;                  // false: drawn apart until it may join
        std::vector<Material> merged;   // the look it was merged with
        std::vector<Material> current;  // its look last frame, to see it settle
        int steadyFrames = 0;
        bool drawnMerged = false;  // merged, and its look this frame is the merged one
    };
    // Counts how long each changed look has stayed as it is and notes which members are drawn
    // by their group; true when one may now join.
    bool TrackLooks(const std::vector<RendererEntry>& statics);
    void Regroup(const std::vector<RendererEntry>& statics);
    void SkipApartMembers();
    // Grid cell x, z, layer, casts, receives, material hash.
    using Key = std::tuple<int, int, int, bool, bool, std::size_t>;

    std::vector<Seen> lastFrame_;  // in the order of the statics
    std::map<Key, std::vector<Member>> previous_;
    std::map<Key, std::unique_ptr<StaticBatch>> built_;
    std::vector<const StaticBatch*> batches_;
    std::vector<const MeshRenderer*> apart_;  // sorted
    int rebuilt_ = 0;
};

}  // namespace platform
