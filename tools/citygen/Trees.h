// Street and park trees of a few kinds: a trunk and two or three crowns on the Vegetation layer,
// the top crown drawn only near the camera.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "PrefabObjects.h"

namespace game::citygen {

enum class TreeKind { Broadleaf, Conifer, Poplar };

struct TreeShape {
    glm::vec2 at{0.0f};
    float ground = 0.0f;
    float size = 1.0f;
    TreeKind kind = TreeKind::Broadleaf;
    std::string_view leaves;  // the crown material
};

class Trees {
public:
    // Each piece in city coordinates, trunk first (it carries the collider).
    static std::vector<Solid> Parts(const TreeShape& tree);
};

}  // namespace game::citygen
