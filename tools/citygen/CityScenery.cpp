// Lays the city's surfaces and builds its blocks lot by lot.
#include "CityScenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <string_view>

#include <glm/geometric.hpp>

#include "StreetNames.h"

namespace game::citygen {
namespace {

// Builds the static city from a street plan in one pass, run by the constructor: ground slab,
// roads with their markings, each block in plan order, then the trees along the ring. Roads and
// pavements go into JSON groups that stay loaded, while buildings, props and block trees collect
// in `current_` and leave as one block file. Two kinds of random stream run side by side: the
// caller's `random_` decides the layout, and streams seeded from `detailSeed_` decide details such
// as tree kinds. Since `random_` is shared by all the layout steps, adding, dropping or reordering
// a draw changes everything laid out after it. Ground plan coordinates are 2D, with y standing for
// world z.
constexpr float kRoadThickness = 0.2f;
constexpr float kStreetTop = 0.02f;
constexpr float kRingTop = 0.03f;  // above the streets it meets, so their ends stay hidden
constexpr float kMarkingRise = 0.015f;
// The crossing slab spans heights 0.025 to 0.055, so it covers a street's centre line, which ends
// at 0.035, without sharing a face with it.
constexpr float kCrossingRise = 0.03f;  // over the centre line where they meet
constexpr float kCrossingLength = 4.0f;
constexpr float kLawnTop = 0.4f;
constexpr float kKerbWidth = 0.3f;
// Kerbs stand out by this much both towards the road and above the pavement, so their faces do not
// coincide with the pavement slab's and flicker.
constexpr float kKerbProud = 0.02f;
// Zebra crossings on the arms of the junctions downtown and where streets meet the ring.
constexpr float kCrossingsWithin = 320.0f;

// The looks are drawn as before, one index per draw, so the layout stays the same.
constexpr int kDowntownLooks = 5;
// Only the parity of this draw is used, to tell houses from apartment blocks, but the count still
// matters: changing it changes which lots become houses.
constexpr int kResidentialLooks = 6;
constexpr int kIndustrialLooks = 4;
constexpr std::array<std::string_view, 3> kCrownLooks = {"CityTreeCrown", "CityTreeCrownDark",
                                                         "CityTreeCrownLight"};

// Lifts a plan point to a world position: the plan's y becomes z, and the height goes in between.
glm::vec3 At(glm::vec2 p, float y) { return {p.x, y, p.y}; }

// Gives each block its own detail stream, so a change to the details of one block leaves the
// others alone. The product wraps modulo 2^64, which unsigned arithmetic allows.
std::uint64_t BlockSeed(std::uint64_t seed, const Block& block) {
    // Column 2, row 3 adds 2 * 64 + 3 = 131. The sum is distinct for each block as long as rows
    // stay within 0 to 63.
    return seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(block.column * 64 + block.row);
}

// Takes exactly one draw: 55% broadleaf, 25% poplar, 20% conifer. A draw of 0.6, for instance,
// gives a poplar. Callers pass a detail stream, not the layout's, so changing these shares moves
// no building.
TreeKind KindFrom(CityRandom& detail) {
    const float draw = detail.Uniform(0.0f, 1.0f);
    return draw < 0.55f ? TreeKind::Broadleaf : draw < 0.8f ? TreeKind::Poplar : TreeKind::Conifer;
}

// Downtown looks 0..2 are glass offices, the others rendered apartments, in the block's tints.
BuildingLook DowntownLook(int index, int style) {
    return index < 3 ? Buildings::Office(style) : Buildings::Apartment(style);
}

}  // namespace

// All the work happens here; the Take methods only hand over the results. `random` is held by
// reference and advanced by the layout steps, so the caller finds it further along its sequence
// afterwards.
CityScenery::CityScenery(const StreetPlan& plan, CityRandom& random, std::uint64_t detailSeed,
                         std::vector<GroundRect> keepClear, std::vector<glm::vec2> keepAway)
    : random_(random),
      detailSeed_(detailSeed),
      keepClear_(std::move(keepClear)),
      keepAway_(std::move(keepAway)),
      roads_(prefab::PrefabObject::Group("Roads", "Road")),
      markings_(prefab::PrefabObject::Group("LaneMarkings")),
      pavements_(prefab::PrefabObject::Group("Pavements")),
      trees_(prefab::PrefabObject::Group("Trees", "Vegetation")),
      ringCrowns_(CityBlock::NearCrownsGroup()) {
    AddGround(plan);
    AddRoads(plan);
    for (const Block& block : plan.Blocks()) AddBlock(plan, block);
    // Has to follow the blocks: `current_` is empty by now, which is how AddTree knows to put
    // these trees in the city-wide groups. Moving it earlier would also shift the draws behind
    // each block's lots.
    AddRingTrees(plan);
}

// Moves the groups out, so call it once. The near-only crowns become the last child of Trees, and
// are left out when no ring tree produced one.
std::vector<Json> CityScenery::TakeGroups() {
    if (!ringCrowns_["children"].empty()) trees_["children"].push_back(std::move(ringCrowns_));
    return {std::move(ground_), std::move(roads_), std::move(markings_), std::move(pavements_),
            std::move(trees_)};
}

// The slab is 1 thick and centred at -0.5, which puts its top at height 0. Street, ring and
// pavement tops are all measured from there.
void CityScenery::AddGround(const StreetPlan&) {
    const float side = 2.0f * kGroundHalfSide;
    ground_ = PrefabObjects::Make({.name = "Ground",
                                   .layer = "Terrain",
                                   .centre = {0.0f, -0.5f, 0.0f},
                                   .scale = {side, 1.0f, side},
                                   .material = "CityGrass",
                                   .collider = true,
                                   .castShadows = false});
}

// Lays one slab and one centre line per road. Nothing is rotated: the length simply goes on the x
// or z scale, so roads must run along an axis.
void CityScenery::AddRoads(const StreetPlan& plan) {
    for (const Road& road : plan.Roads()) {
        const glm::vec2 a = plan.Start(road);
        const glm::vec2 b = plan.End(road);
        const glm::vec2 mid = (a + b) * 0.5f;
        const float length = glm::length(b - a);
        const bool alongX = std::abs(b.x - a.x) > std::abs(b.y - a.y);
        const bool ring = road.kind == RoadKind::Ring;
        const float top = ring ? kRingTop : kStreetTop;
        // Past both centres by half a width, so junctions and corners are paved.
        const float span = length + road.width;
        // The centre lies half a thickness below the top: a street with its top at 0.02 is centred
        // at -0.08 and reaches down to -0.18, well into the ground slab.
        roads_["children"].push_back(
            PrefabObjects::Make({.name = ring ? "Ring Road" : "Street",
                                 .layer = "Road",
                                 .centre = {mid.x, top - kRoadThickness * 0.5f, mid.y},
                                 .scale = alongX ? glm::vec3(span, kRoadThickness, road.width)
                                                 : glm::vec3(road.width, kRoadThickness, span),
                                 .material = ring ? "CityAsphaltDark" : "CityAsphalt",
                                 .collider = true,
                                 .castShadows = false}));

        // The centre line stops where the junction begins.
        const float from = plan.Junctions()[static_cast<std::size_t>(road.from)].clearance;
        const float to = plan.Junctions()[static_cast<std::size_t>(road.to)].clearance;
        // With a length of 80 and clearances of 8 and 12, the line is 60 long and centred 8 + 30 =
        // 38 from the start, running from 8 to 68. The clearances must add up to less than the
        // road's length.
        const float lineLength = length - from - to;
        // Divides by the length, so a road's two ends must be different points.
        const glm::vec2 dir = (b - a) / length;
        const glm::vec2 lineMid = a + dir * (from + lineLength * 0.5f);
        const float lineWidth = ring ? 0.3f : 0.15f;
        markings_["children"].push_back(
            PrefabObjects::Make({.name = "Centre Line",
                                 .centre = {lineMid.x, top + kMarkingRise * 0.5f, lineMid.y},
                                 .scale = alongX ? glm::vec3(lineLength, kMarkingRise, lineWidth)
                                                 : glm::vec3(lineWidth, kMarkingRise, lineLength),
                                 .material = ring ? "CityLineYellow" : "CityLineWhite",
                                 .castShadows = false}));
        // Ring roads get no crossings of their own; those at the ring lie on the streets that run
        // into it.
        if (!ring) AddCrossings(plan, road, a, b);
    }
}

// Puts up to one crossing at each end of a street, judging each end's junction separately, so a
// street can have one at one end and none at the other.
void CityScenery::AddCrossings(const StreetPlan& plan, const Road& road, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 dir = glm::normalize(b - a);
    // Unlike the road slabs, a crossing keeps its scale and is turned by 90 degrees for a road
    // along x, so that its texture turns with it.
    const bool alongX = std::abs(dir.x) > std::abs(dir.y);
    for (int end : {road.from, road.to}) {
        const Junction& j = plan.Junctions()[static_cast<std::size_t>(end)];
        // The larger coordinate measures distance in squares round the centre, matching the square
        // ring. A junction at (300, 250) counts as 300 and gets a crossing; one at (330, 0) does
        // not, unless it is on the ring.
        const float reach = std::max(std::abs(j.position.x), std::abs(j.position.y));
        const bool ring = reach >= plan.RingCentre() - 1.0f;
        if (reach > kCrossingsWithin && !ring) continue;
        const glm::vec2 away = end == road.from ? dir : -dir;
        // The crossing starts half a unit inside the junction's clearance: with a clearance of 8
        // it covers 7.5 to 11.5 from the junction's centre.
        const glm::vec2 at = j.position + away * (j.clearance + kCrossingLength * 0.5f - 0.5f);
        // The bars run along the traffic, side by side across the road: along the texture's u.
        markings_["children"].push_back(PrefabObjects::Make(
            {.name = "Crossing",
             .centre = At(at, kStreetTop + kCrossingRise * 0.5f + 0.005f),
             .euler = alongX ? std::optional(glm::vec3(0.0f, 90.0f, 0.0f)) : std::nullopt,
             .scale = {road.width - 0.6f, kCrossingRise, kCrossingLength},
             .material = "CityCrossing",
             .castShadows = false}));
    }
}

// Walks all four sides of a square 5 units outside the city's edge at once, trying one spot per
// side at each step of 40.
void CityScenery::AddRingTrees(const StreetPlan& plan) {
    constexpr float kStep = 40.0f;
    constexpr float kKeepClear = 16.0f;  // of the junctions, so drivers see the turn
    const float r = plan.HalfExtent() + 5.0f;
    const float ringCentre = plan.HalfExtent() - StreetPlan::kRingWidth * 0.5f;
    // Tree kinds come from a stream of their own, so they take nothing from the layout's draws.
    CityRandom kinds(detailSeed_ ^ 0x7269u);
    for (float s = -r; s <= r; s += kStep) {
        const std::array<glm::vec2, 4> spots = {glm::vec2(s, -r), glm::vec2(s, r), glm::vec2(-r, s),
                                                glm::vec2(r, s)};
        for (glm::vec2 at : spots) {
            bool clear = true;
            for (const Junction& j : plan.Junctions()) {
                const bool onRing =
                    std::max(std::abs(j.position.x), std::abs(j.position.y)) >= ringCentre;
                // Spots closer than 24 to the centre of a ring junction are refused. Junctions
                // inside the ring do not count.
                if (onRing && glm::length(j.position - at) < kKeepClear + 8.0f) clear = false;
            }
            // The chance is drawn only for clear spots, and the size only for trees that pass it,
            // so moving a ring junction can change the trees that follow.
            if (clear && random_.Chance(0.8f)) {
                AddTree(at, random_.Uniform(0.9f, 1.3f), 0.0f, KindFrom(kinds));
            }
        }
    }
}

// Treats each road as a rectangle widened by half its width, ends included, which matches the
// paved slabs from AddRoads.
bool CityScenery::OnRoad(const StreetPlan& plan, glm::vec2 p) const {
    for (const Road& road : plan.Roads()) {
        const glm::vec2 a = plan.Start(road), b = plan.End(road);
        // Start and end can come in either order, so the corners are sorted before the rectangle
        // is formed.
        const Rect r = Rect{glm::min(a, b), glm::max(a, b)}.Grown(road.width * 0.5f);
        if (r.Contains(p)) return true;
    }
    return false;
}

// Lays the pavement and kerbs first, then opens `current_` and fills it with furniture, then lots
// or a park, and closes it into a block file. The helpers for lots, parks and furniture write
// through `current_`, so they may run only between its creation and the reset.
void CityScenery::AddBlock(const StreetPlan& plan, const Block& block) {
    const glm::vec2 size = block.max - block.min;
    // A block no wider than its two pavements has no land left inside. It is skipped before any
    // draw is taken, so it leaves the stream untouched.
    if (size.x <= 2.0f * kPavementWidth || size.y <= 2.0f * kPavementWidth) return;
    const Rect kerb{block.min, block.max};
    std::vector<Rect> slabs{kerb};
    // Each hole is cut from the pieces the previous holes left, so several holes in one block work
    // together. With no holes the block keeps a single slab.
    for (const Rect& hole : keepClear_) {
        std::vector<Rect> cut;
        for (const Rect& slab : slabs) {
            for (const Rect& piece : slab.Without(hole)) cut.push_back(piece);
        }
        slabs = std::move(cut);
    }
    for (const Rect& slab : slabs) AddPavement(slab);
    AddKerbs(kerb);
    current_ =
        std::make_unique<Current>(block, BlockSeed(detailSeed_, block), keepAway_, keepClear_);
    // Drawn for every block whatever its use, so that the detail draws after it do not depend on
    // whether the block has street trees.
    current_->streetTrees = KindFrom(current_->detail);
    AddFurniture(plan, block);
    // An 80-wide block leaves 73 of building land after 3.5 of pavement on either side.
    const Rect land{block.min + kPavementWidth, block.max - kPavementWidth};
    if (block.use == BlockUse::Park) {
        AddPark(land);
    } else {
        if (block.use == BlockUse::Residential) AddStreetTrees(kerb);
        if (block.use == BlockUse::Industrial) current_->props.AddFence(land);
        const float maxSide = block.use == BlockUse::Downtown      ? 40.0f
                              : block.use == BlockUse::Residential ? 30.0f
                                                                   : 70.0f;
        std::vector<Rect> lots;
        SplitLots(land, maxSide, lots);
        for (const Rect& lot : lots) {
            // Avenues run along the sides facing x, so touching either of them makes an avenue
            // lot, which later earns a shop front. The 0.5 absorbs rounding at the land's edge.
            const bool onAvenue = lot.min.x <= land.min.x + 0.5f || lot.max.x >= land.max.x - 0.5f;
            const bool onStreet =
                onAvenue || lot.min.y <= land.min.y + 0.5f || lot.max.y >= land.max.y - 0.5f;
            AddLot(lot, onStreet, onAvenue, block.use);
        }
    }
    if (!current_->block.Empty()) blocks_.push_back(current_->block.Finish());
    // This refers to a list inside `current_`, so the copy must be made before the reset.
    const std::vector<ShelterSpot>& shelters = current_->props.Shelters();
    shelters_.insert(shelters_.end(), shelters.begin(), shelters.end());
    // Besides freeing the block's builders, this sends later trees back to the city-wide groups.
    current_.reset();
}

// Edges the block's full outline with four strips, cut by the same kept-clear ground as the
// pavement, so the kerb breaks where the pavement does.
void CityScenery::AddKerbs(const Rect& kerb) {
    // The long sides whole, the short ones between them, so no two stones overlap.
    const float w = kKerbWidth;
    const std::array<Rect, 4> strips = {
        Rect{{kerb.min.x - kKerbProud, kerb.min.y - kKerbProud},
             {kerb.max.x + kKerbProud, kerb.min.y + w}},
        Rect{{kerb.min.x - kKerbProud, kerb.max.y - w},
             {kerb.max.x + kKerbProud, kerb.max.y + kKerbProud}},
        Rect{{kerb.min.x - kKerbProud, kerb.min.y + w}, {kerb.min.x + w, kerb.max.y - w}},
        Rect{{kerb.max.x - w, kerb.min.y + w}, {kerb.max.x + kKerbProud, kerb.max.y - w}}};
    for (const Rect& strip : strips) {
        std::vector<Rect> pieces{strip};
        for (const Rect& hole : keepClear_) {
            std::vector<Rect> cut;
            for (const Rect& piece : pieces) {
                for (const Rect& p : piece.Without(hole)) cut.push_back(p);
            }
            pieces = std::move(cut);
        }
        for (const Rect& piece : pieces) {
            const glm::vec2 size = piece.Size();
            // Cutting can leave slivers. A whole strip is 0.32 wide, so the limit of 0.2 drops
            // only remnants.
            if (size.x < 0.2f || size.y < 0.2f) continue;
            const float bottom = -0.15f;
            // The stone runs from -0.15 to 0.17, so its foot is buried in the ground and its top
            // stands just over the pavement at 0.15.
            const float top = kPavementTop + kKerbProud;
            pavements_["children"].push_back(
                PrefabObjects::Make({.name = "Kerb",
                                     .centre = At(piece.Centre(), (bottom + top) * 0.5f),
                                     .scale = {size.x, top - bottom, size.y},
                                     .material = "CityKerb",
                                     .castShadows = false}));
        }
    }
}

// Handles the block's four sides in turn, then the street signs at its corners. It needs
// `current_` and draws nothing from the layout's stream itself.
void CityScenery::AddFurniture(const StreetPlan& plan, const Block& block) {
    StreetProps& props = current_->props;
    const Rect kerb{block.min, block.max};
    const glm::vec2 corners[] = {
        kerb.min, {kerb.max.x, kerb.min.y}, kerb.max, {kerb.min.x, kerb.max.y}};
    // The outward direction of each side, in the same order as the corners: side 0 runs from
    // corner 0 to corner 1 and faces -y. The two tables must be changed together.
    const glm::vec2 roads[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int side = 0; side < 4; ++side) {
        const glm::vec2 a = corners[side];
        const glm::vec2 b = corners[(side + 1) % 4];
        const glm::vec2 road = roads[side];
        // Probes a point 2 units outside the middle of the side. Where no road runs there, the
        // side gets no kerb furniture.
        if (!OnRoad(plan, (a + b) * 0.5f + road * 2.0f)) continue;
        // Sides facing +-x line the numbered avenues.
        const bool avenue = road.x != 0.0f && block.use != BlockUse::Industrial;
        // Sides 0 and 2 start at opposite corners: each junction is lit from two of its four.
        props.AddKerbSide(a, b, road, avenue, side % 2 == 0);
    }
    const bool grid = block.column >= 1 && block.column <= 10 && block.row >= 1 && block.row <= 10;
    if (!grid) return;
    // Each junction's sign on the corner of the block north-east of it; the last line of
    // blocks also signs the junctions on their far sides.
    const auto sign = [&](glm::vec2 corner, glm::vec2 inward, int avenue, int street) {
        props.AddStreetSign(corner + inward * StreetProps::kSignFromCorner, inward,
                            StreetNames::Avenue(avenue), StreetNames::CrossStreet(street));
    };
    // Blocks count from 1 but street lines from 0, so block (1, 1) signs junction (0, 0). Block
    // (10, 10) signs four: (9, 9), (10, 9), (9, 10) and (10, 10).
    const int c = block.column - 1, r = block.row - 1;
    sign(kerb.min, {1, 1}, c, r);
    if (block.column == 10) sign({kerb.max.x, kerb.min.y}, {-1, 1}, c + 1, r);
    if (block.row == 10) sign({kerb.min.x, kerb.max.y}, {1, -1}, c, r + 1);
    if (block.column == 10 && block.row == 10) sign(kerb.max, {-1, -1}, c + 1, r + 1);
}

// The slab is 0.3 thick and centred at height 0, so half of it is sunk in the ground and its top
// is at 0.15.
void CityScenery::AddPavement(const Rect& slab) {
    const glm::vec2 size = slab.Size();
    const glm::vec2 mid = slab.Centre();
    pavements_["children"].push_back(
        PrefabObjects::Make({.name = "Pavement",
                             .centre = {mid.x, kPavementTop - 0.15f, mid.y},
                             .scale = {size.x, 0.3f, size.y},
                             .material = "CityPavement",
                             .collider = true,
                             .castShadows = false}));
}

// Cuts every kept-clear rectangle, widened by the margin, out of the footprint and keeps the
// largest remaining piece. A footprint from x = 0 to 20 with a hole starting at x = 12 across its
// full depth is left with 0 to 10. Pieces with either side below `minSide` are ignored, and on
// equal areas the first found stays.
std::optional<GroundRect> CityScenery::ClearOf(const Rect& footprint, float minSide) const {
    std::vector<Rect> pieces{footprint};
    for (const Rect& hole : keepClear_) {
        std::vector<Rect> cut;
        for (const Rect& piece : pieces) {
            for (const Rect& p : piece.Without(hole.Grown(kClearMargin))) cut.push_back(p);
        }
        pieces = std::move(cut);
    }
    std::optional<Rect> best;
    for (const Rect& piece : pieces) {
        if (piece.Size().x < minSide || piece.Size().y < minSide) continue;
        if (!best || piece.Area() > best->Area()) best = piece;
    }
    return best;
}

// Returns the rectangle really laid, which may be smaller than the one asked for, so that AddPark
// can edge the lawn itself and not the whole plot.
std::optional<GroundRect> CityScenery::AddLawn(const Rect& whole) {
    const std::optional<Rect> clear = ClearOf(whole, 2.0f);
    if (!clear) return std::nullopt;
    const Rect& land = *clear;
    const glm::vec2 size = land.max - land.min;
    const glm::vec2 mid = (land.min + land.max) * 0.5f;
    // Raised well above the pavement: a thinner step flickers against it from afar.
    pavements_["children"].push_back(
        PrefabObjects::Make({.name = "Lawn",
                             .centre = {mid.x, kLawnTop - 0.25f, mid.y},
                             .scale = {size.x, 0.5f, size.y},
                             .material = "CityGrass",
                             .castShadows = false}));
    return land;
}

void CityScenery::AddPark(const Rect& land) {
    if (const std::optional<Rect> lawn = AddLawn(land)) {
        current_->props.AddParkEdge(*lawn, kLawnTop);
    }
    constexpr float kStep = 16.0f;
    // On land from 0 to 73 the columns stand at 6, 22, 38 and 54. The margins exceed the shift of
    // up to 3 below, so trees stay within the land.
    for (float x = land.min.x + 6.0f; x < land.max.x - 4.0f; x += kStep) {
        for (float z = land.min.y + 6.0f; z < land.max.y - 4.0f; z += kStep) {
            if (!random_.Chance(0.45f)) continue;
            // Values in braces are evaluated left to right, so x is drawn before y on all
            // compilers, which a plain function call would not ensure.
            const glm::vec2 jitter{random_.Uniform(-3.0f, 3.0f), random_.Uniform(-3.0f, 3.0f)};
            // The size and the kind come from different streams, so the order in which the
            // arguments are evaluated does not matter.
            AddTree(glm::vec2(x, z) + jitter, random_.Uniform(0.8f, 1.4f), kLawnTop,
                    KindFrom(current_->detail));
        }
    }
}

// Plants a row along each side, 1.4 in from the kerb line and so on the pavement. All trees of a
// block share one kind but vary in size.
void CityScenery::AddStreetTrees(const Rect& kerb) {
    constexpr float kStep = 32.0f;
    constexpr float kFromCorner = 12.0f;
    constexpr float kFromKerb = 1.4f;
    const Rect row{kerb.min + kFromKerb, kerb.max - kFromKerb};
    const TreeKind kind = current_->streetTrees;
    // For a kerb from 0 to 80 the trees stand at 13.4 and 45.4; the next, at 77.4, would pass the
    // limit of 66.6. A side shorter than 26.8 gets none.
    for (float x = row.min.x + kFromCorner; x <= row.max.x - kFromCorner; x += kStep) {
        AddTree({x, row.min.y}, random_.Uniform(0.7f, 1.0f), kPavementTop, kind);
        AddTree({x, row.max.y}, random_.Uniform(0.7f, 1.0f), kPavementTop, kind);
    }
    for (float z = row.min.y + kFromCorner; z <= row.max.y - kFromCorner; z += kStep) {
        AddTree({row.min.x, z}, random_.Uniform(0.7f, 1.0f), kPavementTop, kind);
        AddTree({row.max.x, z}, random_.Uniform(0.7f, 1.0f), kPavementTop, kind);
    }
}

// Halves the land roughly, across its longer side, until both sides fit. Each cut takes one draw
// and the first part is finished before the second, so the recursion order fixes the layout.
void CityScenery::SplitLots(const Rect& land, float maxSide, std::vector<Rect>& lots) {
    const glm::vec2 size = land.max - land.min;
    if (std::max(size.x, size.y) <= maxSide) {
        lots.push_back(land);
        return;
    }
    // Neither part gets less than 38% of the side cut, which avoids thin strips and makes the
    // recursion end.
    const float ratio = random_.Uniform(0.38f, 0.62f);
    Rect a = land;
    Rect b = land;
    if (size.x >= size.y) {
        // Both parts take the same value for the shared edge, so the lots meet exactly. For 73 x
        // 50 with a limit of 40 and a ratio of 0.5, two parts of 36.5 x 50 result, and each is cut
        // again across the 50.
        a.max.x = b.min.x = land.min.x + size.x * ratio;
    } else {
        a.max.y = b.min.y = land.min.y + size.y * ratio;
    }
    SplitLots(a, maxSide, lots);
    SplitLots(b, maxSide, lots);
}

// Chooses what stands on a lot by use and position: industrial first, then back lots of either
// other use, then residential, and what remains is downtown. Each branch takes its own number of
// draws.
void CityScenery::AddLot(const Rect& lot, bool onStreet, bool onAvenue, BlockUse use) {
    // Drawn before the size check, so even a lot too small to build on uses up one draw.
    const float gap = random_.Uniform(0.8f, 2.2f);
    const Rect footprint{lot.min + gap, lot.max - gap};
    const glm::vec2 size = footprint.max - footprint.min;
    if (size.x < 4.0f || size.y < 4.0f) return;
    const glm::vec2 mid = (lot.min + lot.max) * 0.5f;
    // Decides between pitched and flat roofs. It is measured before any kept-clear ground is cut
    // away.
    const float narrow = std::min(size.x, size.y);
    const int style = current_->style;

    if (use == BlockUse::Industrial) {
        // One draw per statement: compilers order a call's arguments differently.
        const int look = random_.Below(kIndustrialLooks);
        const float height = random_.Uniform(6.0f, 12.0f);
        BuildingLook walls = look < 3 ? Buildings::Warehouse(style) : Buildings::Brick(style);
        walls.roof = "CityRoofMetal";
        AddBuilding({.footprint = footprint,
                     .height = Buildings::WholeFloors(height, 2.0f * Buildings::kFloor),
                     .look = walls,
                     .roof = RoofStyle::Industrial});
        return;
    }
    if (!onStreet) {
        // Back lots: a low outbuilding or a shady courtyard.
        if (random_.Chance(0.5f)) {
            // The result is dropped on purpose: the call only moves the stream on. Removing it
            // would change the height here and all the layout after it.
            random_.Below(kResidentialLooks);  // the look drawn before the block's tints
            const float height = Buildings::WholeFloors(random_.Uniform(3.5f, 7.0f));
            AddBuilding({.footprint = footprint,
                         .height = height,
                         .look = Buildings::Brick(style),
                         .roof = narrow <= 14.0f ? RoofStyle::Pitched : RoofStyle::Flat});
        } else {
            AddLawn(footprint);
            // Planted even when the lawn found no room; AddTree makes its own check against
            // kept-clear ground.
            AddTree(mid, random_.Uniform(0.9f, 1.3f), kLawnTop, KindFrom(current_->detail));
        }
        return;
    }
    if (use == BlockUse::Residential) {
        // About one lot in seven gets a taller building. Both outcomes take two draws, so the
        // stream stays in step either way.
        const float drawn =
            random_.Chance(0.15f) ? random_.Uniform(18.0f, 28.0f) : random_.Uniform(6.0f, 16.0f);
        const int look = random_.Below(kResidentialLooks);
        const float height = Buildings::WholeFloors(drawn);
        // Brick houses with tiled roofs among rendered apartment blocks with shops below.
        const bool house = height < 14.0f && look % 2 == 0;
        if (house) {
            AddBuilding({.footprint = footprint,
                         .height = height,
                         .look = Buildings::Brick(style),
                         .roof = narrow <= 14.0f ? RoofStyle::Pitched : RoofStyle::Flat});
        } else {
            AddBuilding({.footprint = footprint,
                         .height = height,
                         .look = Buildings::Apartment(style),
                         .roof = RoofStyle::Flat,
                         .shopFront = onAvenue});
        }
        return;
    }
    // Downtown rises towards the centre, with the odd tower.
    const float nearCentre = std::clamp(1.0f - glm::length(mid) / 450.0f, 0.0f, 1.0f);
    const float base = random_.Uniform(14.0f, 30.0f);
    // A lot 225 from the centre has a factor of 0.5 and gains 5 to 30; from 450 outwards the gain
    // is zero, but the draw is still taken.
    float height = base + nearCentre * random_.Uniform(10.0f, 60.0f);
    // The chance of extra height also fades with distance: 15% at the centre, 7.5% at 225 and none
    // from 450.
    if (random_.Chance(0.15f * nearCentre)) height += random_.Uniform(30.0f, 50.0f);
    const int look = random_.Below(kDowntownLooks);
    if (height < 40.0f) {
        AddBuilding({.footprint = footprint,
                     .height = Buildings::WholeFloors(height),
                     .look = DowntownLook(look, style),
                     .roof = RoofStyle::Flat,
                     .shopFront = onAvenue});
        return;
    }
    // A podium with a narrower glass tower on top.
    const float podium = Buildings::WholeFloors(height * random_.Uniform(0.2f, 0.35f));
    // Podiums get shop fronts on any street side, while lower downtown buildings need an avenue.
    AddBuilding({.footprint = footprint,
                 .height = podium,
                 .look = DowntownLook(look, style),
                 .roof = RoofStyle::Flat,
                 .shopFront = true});
    // A single draw insets both axes in proportion, so the tower keeps the podium's shape and 56%
    // to 76% of each side.
    const glm::vec2 inset = size * random_.Uniform(0.12f, 0.22f);
    const Rect tower{footprint.min + inset, footprint.max - inset};
    random_.Below(kDowntownLooks);  // the tower's look, drawn before the block's tints
    // The tower starts at the podium's rounded height and takes the rest, so the two together come
    // close to the height drawn.
    AddBuilding({.footprint = tower,
                 .base = podium,
                 .height = Buildings::WholeFloors(height - podium),
                 .look = Buildings::Office(style),
                 .roof = RoofStyle::Tower});
}

// Trims the plan to clear ground before handing it on, and drops it when no piece is at least 4 on
// both sides. It draws nothing from `random_`, so a dropped building does not disturb the layout.
void CityScenery::AddBuilding(BuildingPlan plan) {
    const std::optional<Rect> clear = ClearOf(plan.footprint, 4.0f);
    if (!clear) return;
    plan.footprint = *clear;
    current_->buildings.Add(plan);
}

// Shared by blocks and the ring: the tree's parts go to the open block if there is one, otherwise
// to the Trees group or its near-only crowns. `ground` is the height of the surface it stands on.
void CityScenery::AddTree(glm::vec2 at, float size, float ground, TreeKind kind) {
    // Drawn first, so the stream is the same whether or not the tree stands.
    const std::string_view leaves =
        kCrownLooks[static_cast<std::size_t>(random_.Below(static_cast<int>(kCrownLooks.size())))];
    // Only the trunk's position is tested, against the same widened margin that ClearOf uses.
    for (const Rect& hole : keepClear_) {
        if (hole.Grown(kClearMargin).Contains(at)) return;
    }
    // Conifers are always dark, whatever crown was drawn for them.
    const TreeShape shape{.at = at,
                          .ground = ground,
                          .size = size,
                          .kind = kind,
                          .leaves = kind == TreeKind::Conifer ? "CityTreeCrownDark" : leaves};
    for (const Solid& part : Trees::Parts(shape)) {
        if (current_) {
            current_->block.Add(part);
        } else {
            (part.nearOnly ? ringCrowns_ : trees_)["children"].push_back(PrefabObjects::Make(part));
        }
    }
}

}  // namespace game::citygen
