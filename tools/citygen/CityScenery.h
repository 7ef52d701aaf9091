// Everything of the city that is not the GPS graph: ground, road surfaces and markings,
// pavements, parks, buildings and trees.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "CityRandom.h"
#include "GroundRect.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"

namespace game::citygen {

class CityScenery {
public:
    // Pavement between the kerb and the building line.
    static constexpr float kPavementWidth = 3.5f;
    static constexpr float kPavementTop = 0.15f;

    // Nothing but pavement is laid on the `keepClear` ground (the gas stations' forecourts),
    // and no pavement on their own; the random draws are the same with or without them.
    CityScenery(const StreetPlan& plan, CityRandom& random, std::vector<GroundRect> keepClear = {});

    // The groups in prefab order: Ground, Roads, LaneMarkings, Pavements, Buildings, Trees.
    std::vector<Json> TakeGroups();

private:
    using Rect = GroundRect;
    // Buildings and lawns keep this far from kept-clear ground.
    static constexpr float kClearMargin = 2.0f;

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
    void AddPavement(const Rect& slab);
    // The largest part of `footprint` off the kept-clear ground, or none when what is left is
    // too small for `minSide`.
    std::optional<Rect> ClearOf(const Rect& footprint, float minSide) const;
    // Cuts land into lots no longer than `maxSide`, split at random points.
    void SplitLots(const Rect& land, float maxSide, std::vector<Rect>& lots);

    CityRandom& random_;
    std::vector<GroundRect> keepClear_;
    Json ground_;
    Json roads_;
    Json markings_;
    Json pavements_;
    Json buildings_;
    Json trees_;
};

}  // namespace game::citygen
