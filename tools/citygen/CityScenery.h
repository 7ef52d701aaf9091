// Everything of the city that is not the GPS graph: ground, road surfaces and markings,
// pavements, parks, buildings and trees.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "CityRandom.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"

namespace game::citygen {

class CityScenery {
public:
    // Pavement between the kerb and the building line.
    static constexpr float kPavementWidth = 3.5f;
    static constexpr float kPavementTop = 0.15f;

    CityScenery(const StreetPlan& plan, CityRandom& random);

    // The groups in prefab order: Ground, Roads, LaneMarkings, Pavements, Buildings, Trees.
    std::vector<Json> TakeGroups();

private:
    struct Rect {
        glm::vec2 min;
        glm::vec2 max;
    };

    void AddGround(const StreetPlan& plan);
    void AddRoads(const StreetPlan& plan);
    void AddRingTrees(const StreetPlan& plan);
    void AddBlock(const Block& block);
    void AddPark(const Rect& land);
    void AddLawn(const Rect& land);
    void AddStreetTrees(const Rect& kerb);
    void AddLot(const Rect& lot, bool onStreet, BlockUse use);
    void AddBuilding(const Rect& footprint, float base, float height, std::string_view material,
                     bool collider);
    void AddTree(glm::vec2 at, float size, float ground = kPavementTop);
    // Cuts land into lots no longer than `maxSide`, split at random points.
    void SplitLots(const Rect& land, float maxSide, std::vector<Rect>& lots);

    CityRandom& random_;
    Json ground_;
    Json roads_;
    Json markings_;
    Json pavements_;
    Json buildings_;
    Json trees_;
};

}  // namespace game::citygen
