// The buildings of a block: façade boxes whose floors line up with the textures, shop fronts on
// the ground floor, roofs with their plant, and the lit-window overlays for the night.
#pragma once

#include <optional>
#include <string_view>

#include "CityBlock.h"
#include "CityRandom.h"
#include "GroundRect.h"

namespace game::citygen {

enum class RoofStyle { Flat, Pitched, Industrial, Tower };

// How a building's walls and roof look.
struct BuildingLook {
    std::string_view facade;  // a Box-mapped façade material
    std::string_view night;   // its lit windows, drawn over it at night
    std::string_view roof;
};

struct BuildingPlan {
    GroundRect footprint;
    float base = 0.0f;    // where the walls start
    float height = 0.0f;  // of the walls, rounded to whole floors
    BuildingLook look;
    RoofStyle roof = RoofStyle::Flat;
    bool shopFront = false;  // a shop on the ground floor
};

class Buildings {
public:
    // The façade textures are two floors to a tile with a floor line at their foot.
    static constexpr float kFloor = 3.5f;
    static float WholeFloors(float height, float floor = kFloor);

    static BuildingLook Office(int variant);
    static BuildingLook Apartment(int variant);
    static BuildingLook Brick(int variant);
    static BuildingLook Warehouse(int variant);

    // `detail` draws the roofs' plant: a stream of its own, so the city's layout stays put.
    Buildings(CityBlock& block, CityRandom& detail) : block_(block), detail_(detail) {}

    void Add(const BuildingPlan& plan);

private:
    // `colliderFrom`: where the building's one collider starts, when these walls carry it.
    void AddWalls(const GroundRect& f, float base, float height, const BuildingLook& look,
                  std::optional<float> colliderFrom);
    // Returns the height of the roof's surface.
    float AddFlatRoof(const GroundRect& f, float top, std::string_view material, bool parapet);
    void AddPitchedRoof(const GroundRect& f, float top, std::string_view material);
    void AddRoofPlant(const GroundRect& f, float surface, RoofStyle style);
    void AddBox(std::string_view name, const GroundRect& f, float bottom, float height,
                std::string_view material);

    CityBlock& block_;
    CityRandom& detail_;
};

}  // namespace game::citygen
