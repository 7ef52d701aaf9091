// An axis-aligned rectangle on the ground plane (x, z), and cutting one out of another.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace game::citygen {

struct GroundRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    float Area() const { return Size().x * Size().y; }
    GroundRect Grown(float by) const { return {min - by, max + by}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const GroundRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }

    // What is left of this rectangle around `hole`: up to four pieces that do not overlap,
    // the two full-depth sides first; the whole rectangle when the hole misses it.
    std::vector<GroundRect> Without(const GroundRect& hole) const;
};

}  // namespace game::citygen
