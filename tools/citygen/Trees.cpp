// Crowns stacked from spheres: a wide broadleaf, a tiered conifer, a slim poplar.
#include "Trees.h"

#include "CityMeshes.h"

namespace game::citygen {
namespace {

struct Crown {
    float height;  // of its centre above the trunk's foot, in tree sizes
    float width;
    float depth;  // vertical size
};

}  // namespace

std::vector<Solid> Trees::Parts(const TreeShape& tree) {
    static constexpr Crown kBroadleaf[] = {{4.9f, 4.0f, 3.0f}, {6.3f, 2.8f, 2.4f}};
    static constexpr Crown kConifer[] = {
        {3.6f, 3.2f, 2.0f}, {4.9f, 2.4f, 1.8f}, {6.0f, 1.4f, 1.6f}};
    static constexpr Crown kPoplar[] = {{5.2f, 2.0f, 4.6f}, {7.4f, 1.4f, 2.8f}};
    const float trunk = (tree.kind == TreeKind::Conifer ? 3.0f : 4.0f) * tree.size;
    const float girth = (tree.kind == TreeKind::Poplar ? 0.28f : 0.35f) * tree.size;
    std::vector<Solid> parts;
    parts.push_back({.name = "Tree Trunk",
                     .mesh = CityMeshes::kPole,
                     .layer = "Vegetation",
                     .centre = {tree.at.x, tree.ground + trunk * 0.5f, tree.at.y},
                     .scale = {girth, trunk * 0.5f, girth},
                     .material = "CityTreeTrunk",
                     .collider = true});
    const auto add = [&](const auto& crowns) {
        for (const Crown& c : crowns) {
            // The top crown is a detail: from afar the lower ones make the tree's shape.
            const bool top = &c == &crowns[std::size(crowns) - 1];
            parts.push_back({.name = "Tree Crown",
                             .mesh = CityMeshes::kCrown,
                             .layer = "Vegetation",
                             .centre = {tree.at.x, tree.ground + c.height * tree.size, tree.at.y},
                             .scale = glm::vec3(c.width, c.depth, c.width) * tree.size,
                             .material = tree.leaves,
                             .nearOnly = top});
        }
    };
    switch (tree.kind) {
        case TreeKind::Broadleaf: add(kBroadleaf); break;
        case TreeKind::Conifer: add(kConifer); break;
        case TreeKind::Poplar: add(kPoplar); break;
    }
    return parts;
}

}  // namespace game::citygen
