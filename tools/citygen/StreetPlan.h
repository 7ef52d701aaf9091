// The city's street layout: junctions, the roads between them and the blocks of land
// they leave, drawn from a seed.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "CityRandom.h"

namespace game::citygen {

enum class RoadKind { Street, Ring };
enum class BlockUse { Downtown, Residential, Industrial, Park };

struct Junction {
    glm::vec2 position{0.0f};  // x, z
    // How far lanes stop short of the centre: the crossing road's half width and a margin.
    float clearance = 0.0f;
};

// A straight road from junction `from` to junction `to`, always towards +x or +z.
struct Road {
    int from = 0;
    int to = 0;
    RoadKind kind = RoadKind::Street;
    float width = 0.0f;
    std::string name;  // the street sign's, one per line of roads
};

// Land between roads, bounded by the kerbs.
struct Block {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    BlockUse use = BlockUse::Residential;
    // The cell between street lines: 1..10 for the grid's blocks, 0 and 11 in the outer band.
    int column = 0;
    int row = 0;
};

class StreetPlan {
public:
    static constexpr float kStreetWidth = 12.0f;
    static constexpr float kRingWidth = 16.0f;

    // A grid of two-way streets inside a ring road; only a few streets reach the ring, so
    // the ring runs long stretches without junctions.
    static StreetPlan Generate(CityRandom& random);

    const std::vector<Junction>& Junctions() const { return junctions_; }
    const std::vector<Road>& Roads() const { return roads_; }
    const std::vector<Block>& Blocks() const { return blocks_; }
    // Half the side of the square the ring road encloses, to its outer edge.
    float HalfExtent() const { return ringCentre_ + kRingWidth * 0.5f; }
    // The centre line of the ring road, on each side.
    float RingCentre() const { return ringCentre_; }
    // The fixed coordinate of the outermost grid streets, on each side.
    float GridEdge() const { return gridEdge_; }
    // Speed limit in km/h: the ring 80, the numbered avenues (constant x) 60, the named
    // streets (constant z) 40.
    int SpeedLimitOf(const Road& road) const;

    glm::vec2 Start(const Road& road) const { return junctions_[road.from].position; }
    glm::vec2 End(const Road& road) const { return junctions_[road.to].position; }

private:
    int JunctionAt(glm::vec2 position);
    // Roads between consecutive points of a straight line of junctions.
    void AddLine(const std::vector<glm::vec2>& points, RoadKind kind, const std::string& name);
    void AddBlocks(const std::vector<float>& xs, const std::vector<float>& zs,
                   const std::vector<int>& connectors, CityRandom& random);
    void SetClearances();
    static int CellOf(float at, const std::vector<float>& lines);

    float ringCentre_ = 0.0f;
    float gridEdge_ = 0.0f;
    std::vector<Junction> junctions_;
    std::vector<Road> roads_;
    std::vector<Block> blocks_;
};

}  // namespace game::citygen
