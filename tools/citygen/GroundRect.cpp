// Splits a rectangle round a hole into the strips beside, before and behind it.
#include "GroundRect.h"

#include <glm/common.hpp>

namespace game::citygen {

std::vector<GroundRect> GroundRect::Without(const GroundRect& hole) const {
    if (!Overlaps(hole)) return {*this};
    const GroundRect cut{glm::max(min, hole.min), glm::min(max, hole.max)};
    const GroundRect pieces[] = {
        {min, {cut.min.x, max.y}},
        {{cut.max.x, min.y}, max},
        {{cut.min.x, min.y}, {cut.max.x, cut.min.y}},
        {{cut.min.x, cut.max.y}, {cut.max.x, max.y}},
    };
    std::vector<GroundRect> left;
    for (const GroundRect& piece : pieces) {
        if (piece.Size().x > 0.0f && piece.Size().y > 0.0f) left.push_back(piece);
    }
    return left;
}

}  // namespace game::citygen
