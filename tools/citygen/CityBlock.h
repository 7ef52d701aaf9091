// The scenery of one city block, kept in a prefab of its own that the game streams in when a
// truck comes near: its pieces placed relative to the block's centre, and the list of what
// lights up at night.
#pragma once

#include <string>
#include <vector>

#include "GroundRect.h"
#include "PrefabObjects.h"

namespace game::citygen {

// A generated block prefab: its resource name, the ground it covers and its JSON text.
struct BlockFile {
    std::string name;  // "Block_<column>_<row>"
    GroundRect area;
    std::string text;
};

class CityBlock {
public:
    // Street trees further than this from the camera are not drawn, and their top crowns not
    // beyond the second distance.
    static constexpr float kTreeDistance = 500.0f;
    static constexpr float kNearCrownDistance = 150.0f;

    CityBlock(int column, int row, const GroundRect& area);

    // The Terrain component that makes the Vegetation renderers below it trees.
    static Json VegetationGround();
    // A group for the trees' pieces drawn only near the camera (see kNearCrownDistance).
    static Json NearCrownsGroup();

    const std::string& Name() const { return name_; }
    const GroundRect& Area() const { return area_; }
    glm::vec2 Centre() const { return area_.Centre(); }

    // A piece given in city coordinates.
    void Add(Solid solid);
    // A piece that shows only at night: hidden at the start, listed in the block's night lights.
    void AddNight(Solid solid);
    // An object already placed in the block's frame (see Local); `night` as above.
    void AddObject(Json object, bool night = false);
    // A city position in the block's frame.
    glm::vec3 Local(glm::vec3 city) const;
    bool Empty() const { return root_["children"].empty(); }

    BlockFile Finish() const;

private:
    std::string name_;
    GroundRect area_;
    Json root_;
    Json nearCrowns_;
    std::vector<std::string> nightIds_;
};

}  // namespace game::citygen
