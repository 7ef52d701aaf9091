// Lays out the street grid, the ring road and the blocks between them.
#include "StreetPlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "StreetNames.h"

namespace game::citygen {
namespace {

constexpr int kLinesPerAxis = 11;
static_assert(kLinesPerAxis <= StreetNames::kLines, "every street line needs a name");
constexpr float kGridHalfSpan = 700.0f;
// Lines lie 140 apart before the jitter, so two neighbours moved towards each other still keep 104
// between them and never swap order.
constexpr float kLineJitter = 18.0f;
constexpr float kRingCentre = 860.0f;
// Streets that go on through the outer band to the ring.
constexpr int kConnectors[] = {2, 5, 8};
constexpr float kDowntownRadius = 300.0f;

// A cut across a band of land: where it lies and how much land the road there takes.
struct Cut {
    // The inset is taken off the land on both sides of the cut, so it is half a road's width, or
    // zero where the land simply ends.
    float at;
    float inset;
};

std::vector<float> StreetLines(CityRandom& random) {
    std::vector<float> lines;
    const float step = 2.0f * kGridHalfSpan / (kLinesPerAxis - 1);
    for (int i = 0; i < kLinesPerAxis; ++i) {
        float at = -kGridHalfSpan + step * static_cast<float>(i);
        // The first and last lines stay at exactly -700 and 700, the edge that gridEdge_ reports.
        // No random number is drawn for them.
        if (i > 0 && i < kLinesPerAxis - 1) at += random.Uniform(-kLineJitter, kLineJitter);
        lines.push_back(std::round(at));
    }
    return lines;
}

}  // namespace

// The order of steps matters. Both sets of lines are drawn before the blocks, so moving a draw
// changes the city a seed gives, and clearances need every road in place.
StreetPlan StreetPlan::Generate(CityRandom& random) {
    StreetPlan plan;
    plan.ringCentre_ = kRingCentre;
    plan.gridEdge_ = kGridHalfSpan;
    const float r = kRingCentre;
    const std::vector<float> xs = StreetLines(random);
    const std::vector<float> zs = StreetLines(random);
    const std::vector<int> connectors(std::begin(kConnectors), std::end(kConnectors));
    const auto isConnector = [&](int i) {
        return std::find(connectors.begin(), connectors.end(), i) != connectors.end();
    };

    // Streets along z (constant x), then along x (constant z).
    for (int axis = 0; axis < 2; ++axis) {
        const std::vector<float>& across = axis == 0 ? xs : zs;
        const std::vector<float>& along = axis == 0 ? zs : xs;
        for (int i = 0; i < kLinesPerAxis; ++i) {
            std::vector<float> stops;
            if (isConnector(i)) stops.push_back(-r);
            stops.insert(stops.end(), along.begin(), along.end());
            if (isConnector(i)) stops.push_back(r);
            std::vector<glm::vec2> points;
            for (float s : stops) {
                points.push_back(axis == 0 ? glm::vec2(across[i], s) : glm::vec2(s, across[i]));
            }
            plan.AddLine(points, RoadKind::Street,
                         axis == 0 ? StreetNames::Avenue(i) : StreetNames::CrossStreet(i));
        }
    }
    // The ring, side by side: south, north along x; west, east along z.
    for (int axis = 0; axis < 2; ++axis) {
        const std::vector<float>& meeting = axis == 0 ? xs : zs;
        for (float side : {-r, r}) {
            // Each side runs corner to corner through the connectors' ends: five stops, four
            // roads. These points equal the ones the streets made, so the ring shares their
            // junctions rather than laying new ones on top.
            std::vector<float> stops{-r};
            for (int c : connectors) stops.push_back(meeting[c]);
            stops.push_back(r);
            std::vector<glm::vec2> points;
            for (float s : stops) {
                points.push_back(axis == 0 ? glm::vec2(s, side) : glm::vec2(side, s));
            }
            plan.AddLine(points, RoadKind::Ring, StreetNames::Ring());
        }
    }
    plan.SetClearances();
    plan.AddBlocks(xs, zs, connectors, random);
    return plan;
}

// Both ends of an avenue take their x from the same line value, so the exact comparison holds:
// avenues get 60, cross streets 40.
int StreetPlan::SpeedLimitOf(const Road& road) const {
    if (road.kind == RoadKind::Ring) return 80;
    return Start(road).x == End(road).x ? 60 : 40;
}

// Counts the lines strictly below `at`: 0 is before the first line, 1 to 10 are the grid's cells
// and 11 is past the last line.
int StreetPlan::CellOf(float at, const std::vector<float>& lines) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](float l) { return l < at; }));
}

// Finds or adds a junction by exact position. That joins crossing roads only because their points
// are built from the same line values; a coordinate computed another way could miss by a rounding
// error and leave two junctions in one place.
int StreetPlan::JunctionAt(glm::vec2 position) {
    for (std::size_t i = 0; i < junctions_.size(); ++i) {
        if (junctions_[i].position == position) return static_cast<int>(i);
    }
    junctions_.push_back({position, 0.0f});
    return static_cast<int>(junctions_.size() - 1);
}

// Makes one road per pair of neighbouring points, each starting at the junction where the last one
// ended. Fewer than two points add nothing.
void StreetPlan::AddLine(const std::vector<glm::vec2>& points, RoadKind kind,
                         const std::string& name) {
    const float width = kind == RoadKind::Ring ? kRingWidth : kStreetWidth;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        roads_.push_back({JunctionAt(points[i]), JunctionAt(points[i + 1]), kind, width, name});
    }
}

void StreetPlan::SetClearances() {
    constexpr float kMargin = 1.0f;
    for (const Road& road : roads_) {
        for (int end : {road.from, road.to}) {
            // The widest road at a junction decides, so where a street meets the ring the ring's
            // half width plus the margin wins.
            junctions_[end].clearance =
                std::max(junctions_[end].clearance, road.width * 0.5f + kMargin);
        }
    }
}

void StreetPlan::AddBlocks(const std::vector<float>& xs, const std::vector<float>& zs,
                           const std::vector<int>& connectors, CityRandom& random) {
    const float street = kStreetWidth * 0.5f;
    const float ring = kRingWidth * 0.5f;
    const float r = ringCentre_;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
            // Lines are road centres, so half a street comes off each side and the block ends at
            // the kerbs.
            Block block{{xs[i] + street, zs[j] + street}, {xs[i + 1] - street, zs[j + 1] - street}};
            const glm::vec2 centre = (block.min + block.max) * 0.5f;
            const bool downtown =
                std::max(std::abs(centre.x), std::abs(centre.y)) < kDowntownRadius;
            // One draw for each block, whichever chance applies, keeps the later draws in step.
            if (random.Chance(downtown ? 0.04f : 0.1f)) {
                block.use = BlockUse::Park;
            } else {
                block.use = downtown ? BlockUse::Downtown : BlockUse::Residential;
            }
            // Numbered from 1 to agree with CellOf, which leaves 0 and 11 for the outer band.
            block.column = static_cast<int>(i) + 1;
            block.row = static_cast<int>(j) + 1;
            blocks_.push_back(block);
        }
    }
    // The outer band between the grid and the ring, cut where connectors cross it. Where no
    // street bounds the band its blocks meet edge to edge.
    const auto cuts = [&](const std::vector<float>& lines, float lo, float hi, float endInset) {
        // The connectors must come in rising order here, or addBand would get blocks with their
        // ends swapped.
        std::vector<Cut> out{{lo, endInset}};
        for (int c : connectors) out.push_back({lines[static_cast<std::size_t>(c)], street});
        out.push_back({hi, endInset});
        return out;
    };
    const auto addBand = [&](const std::vector<Cut>& cut, float lo, float hi, bool alongX) {
        // Five cuts give four blocks to a band. Each runs from one cut's far kerb to the next
        // one's near kerb.
        for (std::size_t k = 0; k + 1 < cut.size(); ++k) {
            const float a = cut[k].at + cut[k].inset;
            const float b = cut[k + 1].at - cut[k + 1].inset;
            Block block;
            block.min = alongX ? glm::vec2(a, lo) : glm::vec2(lo, a);
            block.max = alongX ? glm::vec2(b, hi) : glm::vec2(hi, b);
            block.use = random.Chance(0.15f) ? BlockUse::Park : BlockUse::Industrial;
            const glm::vec2 centre = (block.min + block.max) * 0.5f;
            // A band block can span several grid lines, so its centre picks the cell: one from
            // about -860 to -420 has its centre near -640 and gets column 1.
            block.column = CellOf(centre.x, xs);
            block.row = CellOf(centre.y, zs);
            blocks_.push_back(block);
        }
    };
    // These two bands run the ring's full width and so own the corners.
    const std::vector<Cut> acrossX = cuts(xs, -r, r, ring);
    addBand(acrossX, -r + ring, zs.front() - street, true);
    addBand(acrossX, zs.back() + street, r - ring, true);
    // The side bands stop at the outer kerbs of the grid's edge streets, where the corner blocks
    // begin, so no land is covered twice. No road lies there, hence the zero inset.
    const std::vector<Cut> acrossZ = cuts(zs, zs.front() - street, zs.back() + street, 0.0f);
    addBand(acrossZ, -r + ring, xs.front() - street, false);
    addBand(acrossZ, xs.back() + street, r - ring, false);
}

}  // namespace game::citygen
