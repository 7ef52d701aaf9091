// Lays the city's surfaces and builds its blocks lot by lot.
#include "CityScenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>

namespace game::citygen {
namespace {

constexpr float kGroundMargin = 2500.0f;  // grass beyond the ring, out past the fog
constexpr float kRoadThickness = 0.2f;
constexpr float kStreetTop = 0.02f;
constexpr float kRingTop = 0.03f;  // above the streets it meets, so their ends stay hidden
constexpr float kMarkingRise = 0.015f;
constexpr float kLawnTop = 0.4f;

constexpr std::array<std::string_view, 5> kDowntownLooks = {
    "CityGlassBlue", "CityConcrete", "CitySteelGrey", "CitySandstone", "CityWhite"};
constexpr std::array<std::string_view, 6> kResidentialLooks = {
    "CityBrick", "CityCream", "CityTerracotta", "CityWhite", "CitySandstone", "CityOchre"};
constexpr std::array<std::string_view, 4> kIndustrialLooks = {"CityMetalBlue", "CityConcrete",
                                                              "CityCream", "CityBrick"};
constexpr std::array<std::string_view, 3> kCrownLooks = {"CityTreeCrown", "CityTreeCrownDark",
                                                         "CityTreeCrownLight"};

template <std::size_t N>
std::string_view Pick(CityRandom& random, const std::array<std::string_view, N>& looks) {
    return looks[static_cast<std::size_t>(random.Below(static_cast<int>(N)))];
}

}  // namespace

CityScenery::CityScenery(const StreetPlan& plan, CityRandom& random,
                         std::vector<GroundRect> keepClear)
    : random_(random),
      keepClear_(std::move(keepClear)),
      roads_(prefab::PrefabObject::Group("Roads", "Road")),
      markings_(prefab::PrefabObject::Group("LaneMarkings")),
      pavements_(prefab::PrefabObject::Group("Pavements")),
      buildings_(prefab::PrefabObject::Group("Buildings", "Building")),
      trees_(prefab::PrefabObject::Group("Trees", "Vegetation")) {
    AddGround(plan);
    AddRoads(plan);
    for (const Block& block : plan.Blocks()) AddBlock(block);
    AddRingTrees(plan);
}

std::vector<Json> CityScenery::TakeGroups() {
    return {std::move(ground_),    std::move(roads_),     std::move(markings_),
            std::move(pavements_), std::move(buildings_), std::move(trees_)};
}

void CityScenery::AddGround(const StreetPlan& plan) {
    const float side = 2.0f * (plan.HalfExtent() + kGroundMargin);
    ground_ = PrefabObjects::Make({.name = "Ground",
                                   .layer = "Terrain",
                                   .centre = {0.0f, -0.5f, 0.0f},
                                   .scale = {side, 1.0f, side},
                                   .material = "CityGrass",
                                   .collider = true,
                                   .castShadows = false});
}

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
        const float lineLength = length - from - to;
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
    }
}

void CityScenery::AddRingTrees(const StreetPlan& plan) {
    constexpr float kStep = 40.0f;
    constexpr float kKeepClear = 16.0f;  // of the junctions, so drivers see the turn
    const float r = plan.HalfExtent() + 5.0f;
    const float ringCentre = plan.HalfExtent() - StreetPlan::kRingWidth * 0.5f;
    for (float s = -r; s <= r; s += kStep) {
        const std::array<glm::vec2, 4> spots = {glm::vec2(s, -r), glm::vec2(s, r), glm::vec2(-r, s),
                                                glm::vec2(r, s)};
        for (glm::vec2 at : spots) {
            bool clear = true;
            for (const Junction& j : plan.Junctions()) {
                const bool onRing =
                    std::max(std::abs(j.position.x), std::abs(j.position.y)) >= ringCentre;
                if (onRing && glm::length(j.position - at) < kKeepClear + 8.0f) clear = false;
            }
            if (clear && random_.Chance(0.8f)) AddTree(at, random_.Uniform(0.9f, 1.3f), 0.0f);
        }
    }
}

void CityScenery::AddBlock(const Block& block) {
    const glm::vec2 size = block.max - block.min;
    if (size.x <= 2.0f * kPavementWidth || size.y <= 2.0f * kPavementWidth) return;
    const Rect kerb{block.min, block.max};
    std::vector<Rect> slabs{kerb};
    for (const Rect& hole : keepClear_) {
        std::vector<Rect> cut;
        for (const Rect& slab : slabs) {
            for (const Rect& piece : slab.Without(hole)) cut.push_back(piece);
        }
        slabs = std::move(cut);
    }
    for (const Rect& slab : slabs) AddPavement(slab);
    const Rect land{block.min + kPavementWidth, block.max - kPavementWidth};
    if (block.use == BlockUse::Park) {
        AddPark(land);
        return;
    }
    if (block.use == BlockUse::Residential) AddStreetTrees(kerb);
    const float maxSide = block.use == BlockUse::Downtown      ? 40.0f
                          : block.use == BlockUse::Residential ? 30.0f
                                                               : 70.0f;
    std::vector<Rect> lots;
    SplitLots(land, maxSide, lots);
    for (const Rect& lot : lots) {
        const bool onStreet = lot.min.x <= land.min.x + 0.5f || lot.min.y <= land.min.y + 0.5f ||
                              lot.max.x >= land.max.x - 0.5f || lot.max.y >= land.max.y - 0.5f;
        AddLot(lot, onStreet, block.use);
    }
}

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

void CityScenery::AddLawn(const Rect& whole) {
    const std::optional<Rect> clear = ClearOf(whole, 2.0f);
    if (!clear) return;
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
}

void CityScenery::AddPark(const Rect& land) {
    AddLawn(land);
    constexpr float kStep = 16.0f;
    for (float x = land.min.x + 6.0f; x < land.max.x - 4.0f; x += kStep) {
        for (float z = land.min.y + 6.0f; z < land.max.y - 4.0f; z += kStep) {
            if (!random_.Chance(0.45f)) continue;
            const glm::vec2 jitter{random_.Uniform(-3.0f, 3.0f), random_.Uniform(-3.0f, 3.0f)};
            AddTree(glm::vec2(x, z) + jitter, random_.Uniform(0.8f, 1.4f), kLawnTop);
        }
    }
}

void CityScenery::AddStreetTrees(const Rect& kerb) {
    constexpr float kStep = 32.0f;
    constexpr float kFromCorner = 12.0f;
    constexpr float kFromKerb = 1.4f;
    const Rect row{kerb.min + kFromKerb, kerb.max - kFromKerb};
    for (float x = row.min.x + kFromCorner; x <= row.max.x - kFromCorner; x += kStep) {
        AddTree({x, row.min.y}, random_.Uniform(0.7f, 1.0f));
        AddTree({x, row.max.y}, random_.Uniform(0.7f, 1.0f));
    }
    for (float z = row.min.y + kFromCorner; z <= row.max.y - kFromCorner; z += kStep) {
        AddTree({row.min.x, z}, random_.Uniform(0.7f, 1.0f));
        AddTree({row.max.x, z}, random_.Uniform(0.7f, 1.0f));
    }
}

void CityScenery::SplitLots(const Rect& land, float maxSide, std::vector<Rect>& lots) {
    const glm::vec2 size = land.max - land.min;
    if (std::max(size.x, size.y) <= maxSide) {
        lots.push_back(land);
        return;
    }
    const float ratio = random_.Uniform(0.38f, 0.62f);
    Rect a = land;
    Rect b = land;
    if (size.x >= size.y) {
        a.max.x = b.min.x = land.min.x + size.x * ratio;
    } else {
        a.max.y = b.min.y = land.min.y + size.y * ratio;
    }
    SplitLots(a, maxSide, lots);
    SplitLots(b, maxSide, lots);
}

void CityScenery::AddLot(const Rect& lot, bool onStreet, BlockUse use) {
    const float gap = random_.Uniform(0.8f, 2.2f);
    const Rect footprint{lot.min + gap, lot.max - gap};
    const glm::vec2 size = footprint.max - footprint.min;
    if (size.x < 4.0f || size.y < 4.0f) return;
    const glm::vec2 mid = (lot.min + lot.max) * 0.5f;

    if (use == BlockUse::Industrial) {
        // One draw per statement: compilers order a call's arguments differently.
        const std::string_view look = Pick(random_, kIndustrialLooks);
        const float height = random_.Uniform(6.0f, 12.0f);
        AddBuilding(footprint, 0.0f, height, look, true);
        return;
    }
    if (!onStreet) {
        // Back lots: a low outbuilding or a shady courtyard.
        if (random_.Chance(0.5f)) {
            const std::string_view look = Pick(random_, kResidentialLooks);
            AddBuilding(footprint, 0.0f, random_.Uniform(3.5f, 7.0f), look, true);
        } else {
            AddLawn(footprint);
            AddTree(mid, random_.Uniform(0.9f, 1.3f), kLawnTop);
        }
        return;
    }
    if (use == BlockUse::Residential) {
        const float height =
            random_.Chance(0.15f) ? random_.Uniform(18.0f, 28.0f) : random_.Uniform(6.0f, 16.0f);
        AddBuilding(footprint, 0.0f, height, Pick(random_, kResidentialLooks), true);
        return;
    }
    // Downtown rises towards the centre, with the odd tower.
    const float nearCentre = std::clamp(1.0f - glm::length(mid) / 450.0f, 0.0f, 1.0f);
    const float base = random_.Uniform(14.0f, 30.0f);
    float height = base + nearCentre * random_.Uniform(10.0f, 60.0f);
    if (random_.Chance(0.15f * nearCentre)) height += random_.Uniform(30.0f, 50.0f);
    const std::string_view look = Pick(random_, kDowntownLooks);
    if (height < 40.0f) {
        AddBuilding(footprint, 0.0f, height, look, true);
        return;
    }
    // A podium with a narrower tower on top.
    const float podium = height * random_.Uniform(0.2f, 0.35f);
    AddBuilding(footprint, 0.0f, podium, look, true);
    const glm::vec2 inset = size * random_.Uniform(0.12f, 0.22f);
    const Rect tower{footprint.min + inset, footprint.max - inset};
    AddBuilding(tower, podium, height - podium, Pick(random_, kDowntownLooks), true);
    const glm::vec2 capInset = (tower.max - tower.min) * 0.3f;
    AddBuilding({tower.min + capInset, tower.max - capInset}, height, 3.0f, "CityRoof", false);
}

void CityScenery::AddBuilding(const Rect& whole, float base, float height,
                              std::string_view material, bool collider) {
    const std::optional<Rect> clear = ClearOf(whole, 4.0f);
    if (!clear) return;
    const Rect& footprint = *clear;
    const glm::vec2 size = footprint.max - footprint.min;
    const glm::vec2 mid = (footprint.min + footprint.max) * 0.5f;
    const float h = std::round(height * 2.0f) * 0.5f;
    buildings_["children"].push_back(PrefabObjects::Make({.name = "Building",
                                                          .layer = "Building",
                                                          .centre = {mid.x, base + h * 0.5f, mid.y},
                                                          .scale = {size.x, h, size.y},
                                                          .material = material,
                                                          .collider = collider}));
}

void CityScenery::AddTree(glm::vec2 at, float size, float ground) {
    for (const Rect& hole : keepClear_) {
        if (hole.Grown(kClearMargin).Contains(at)) return;
    }
    const float trunkHeight = 3.0f * size;
    const float crown = 4.2f * size;
    trees_["children"].push_back(
        PrefabObjects::Make({.name = "Tree Trunk",
                             .mesh = "Cylinder",
                             .layer = "Vegetation",
                             .centre = {at.x, ground + trunkHeight * 0.5f, at.y},
                             .scale = {0.35f * size, trunkHeight * 0.5f, 0.35f * size},
                             .material = "CityTreeTrunk",
                             .collider = true}));
    trees_["children"].push_back(
        PrefabObjects::Make({.name = "Tree Crown",
                             .mesh = "Sphere",
                             .layer = "Vegetation",
                             .centre = {at.x, ground + trunkHeight + crown * 0.3f, at.y},
                             .scale = {crown, crown * 0.9f, crown},
                             .material = Pick(random_, kCrownLooks)}));
}

}  // namespace game::citygen
