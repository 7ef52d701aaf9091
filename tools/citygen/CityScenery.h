// Everything of the city that is not the GPS graph: ground, road surfaces, markings, crossings,
// kerbs and pavements, which stay loaded; and per block its buildings, trees and street
// furniture, which go into the block's own prefab.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Buildings.h"
#include "CityBlock.h"
#include "CityRandom.h"
#include "GroundRect.h"
#include "PrefabObjects.h"
#include "StreetPlan.h"
#include "StreetProps.h"
#include "Trees.h"

namespace game::citygen {

class CityScenery {
public:
    // Pavement between the kerb and the building line.
    static constexpr float kPavementWidth = 3.5f;
    static constexpr float kPavementTop = 0.15f;
    // The city's ground slab covers this square; the terrain round the city lies under it.
    static constexpr float kGroundHalfSide = 960.0f;

    // Nothing but pavement is laid on the `keepClear` ground (the gas stations' forecourts and
    // the dealer's lot), and no pavement on their own; no street furniture stands near
    // `keepAway` (the job stops' kerbs). The layout's draws from `random` are the same with or
    // without them; the furniture and roof plant draw from streams of `detailSeed` per block.
    CityScenery(const StreetPlan& plan, CityRandom& random, std::uint64_t detailSeed,
                std::vector<GroundRect> keepClear = {}, std::vector<glm::vec2> keepAway = {});

    // The groups in prefab order: Ground, Roads, LaneMarkings, Pavements, Trees (beyond the ring).
    std::vector<Json> TakeGroups();
    std::vector<BlockFile> TakeBlocks() { return std::move(blocks_); }
    // Every block's bus shelters, in city coordinates.
    const std::vector<ShelterSpot>& Shelters() const { return shelters_; }

private:
    using Rect = GroundRect;
    // Buildings and lawns keep this far from kept-clear ground.
    static constexpr float kClearMargin = 2.0f;

    // What is being built while one block is laid out.
    struct Current {
        Current(const Block& b, std::uint64_t seed, const std::vector<glm::vec2>& keepAway,
                const std::vector<GroundRect>& keepClear)
            : block(b.column, b.row, {b.min, b.max}),
              detail(seed),
              buildings(block, detail),
              props(block, detail, keepAway, keepClear),
              style(static_cast<int>(seed >> 40)) {}
        CityBlock block;
        CityRandom detail;
        Buildings buildings;
        StreetProps props;
        TreeKind streetTrees = TreeKind::Broadleaf;
        // One tint of each façade style for the whole block, so its buildings share materials.
        int style;
    };

    void AddGround(const StreetPlan& plan);
    void AddRoads(const StreetPlan& plan);
    void AddCrossings(const StreetPlan& plan, const Road& road, glm::vec2 a, glm::vec2 b);
    void AddRingTrees(const StreetPlan& plan);
    void AddBlock(const StreetPlan& plan, const Block& block);
    void AddKerbs(const Rect& kerb);
    void AddFurniture(const StreetPlan& plan, const Block& block);
    void AddPark(const Rect& land);
    // The lawn laid, or none when kept-clear ground leaves too little of it.
    std::optional<Rect> AddLawn(const Rect& land);
    void AddStreetTrees(const Rect& kerb);
    void AddLot(const Rect& lot, bool onStreet, bool onAvenue, BlockUse use);
    void AddBuilding(BuildingPlan plan);
    void AddTree(glm::vec2 at, float size, float ground, TreeKind kind);
    void AddPavement(const Rect& slab);
    // The largest part of `footprint` off the kept-clear ground, or none when what is left is
    // too small for `minSide`.
    std::optional<Rect> ClearOf(const Rect& footprint, float minSide) const;
    // Cuts land into lots no longer than `maxSide`, split at random points.
    void SplitLots(const Rect& land, float maxSide, std::vector<Rect>& lots);
    bool OnRoad(const StreetPlan& plan, glm::vec2 p) const;

    CityRandom& random_;
    std::uint64_t detailSeed_;
    std::vector<GroundRect> keepClear_;
    std::vector<glm::vec2> keepAway_;
    std::unique_ptr<Current> current_;
    std::vector<BlockFile> blocks_;
    std::vector<ShelterSpot> shelters_;
    Json ground_;
    Json roads_;
    Json markings_;
    Json pavements_;
    Json trees_;
    Json ringCrowns_;  // the ring trees' pieces drawn only near the camera
};

}  // namespace game::citygen
