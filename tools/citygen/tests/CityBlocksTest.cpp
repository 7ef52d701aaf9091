// The streamed blocks: each area names its block and reaches past what a driver can see, every
// piece stands on its own block, what shows at night is listed for the night, walls keep to whole
// floors under their lit windows, street signs name the streets at their corner, and the dealer's
// forecourt opens onto a street with a trigger a truck fits in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "CityGenerator.h"
#include "CityObjects.h"
#include "CityRoads.h"
#include "CityScenery.h"
#include "StreetNames.h"
#include "StreetPlan.h"
#include "StreetProps.h"

namespace game::citygen {
namespace {

const CityJson* ComponentOf(const CityJson& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const CityJson& c : object["components"]) {
        if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

Footprint BoxOf(const CityJson& object, glm::vec3 offset = glm::vec3(0.0f)) {
    const glm::vec3 centre = JsonVec(object["transform"]["position"]) + offset;
    const glm::vec3 half = JsonVec(object["transform"]["scale"]) * 0.5f;
    return {centre - half, centre + half};
}

bool Inside(const Footprint& outer, const Footprint& inner) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

bool Overlaps(const Footprint& a, const Footprint& b) {
    constexpr float kRounding = 0.02f;
    return a.min.x + kRounding < b.max.x && b.min.x + kRounding < a.max.x &&
           a.min.z + kRounding < b.max.z && b.min.z + kRounding < a.max.z;
}

// A block as the city places it: its prefab, where its area puts it and its trigger volume.
struct Placed {
    const BlockFile* file = nullptr;
    CityJson prefab;
    glm::vec3 origin{0.0f};
    Footprint volume;
};

class CityBlocks : public testing::Test {
protected:
    void SetUp() override {
        files = CityGenerator::Generate(CityGenerator::kDefaultSeed);
        city = CityJson::parse(files.city);
        roads = std::make_unique<CityRoads>(files.city, files.blocks);
        const CityJson* areas = CityGroup(city, "Blocks");
        ASSERT_NE(areas, nullptr);
        for (const CityJson& area : (*areas)["children"]) {
            const CityJson* creator = ComponentOf(area, "CityCreatorController");
            const CityJson* box = ComponentOf(area, "BoxCollider");
            ASSERT_TRUE(creator && box) << area.dump();
            const std::string name = (*creator)["fields"].value("templateName", "");
            Placed p;
            for (const BlockFile& file : files.blocks) {
                if ("World/Blocks/" + file.name == name) p.file = &file;
            }
            ASSERT_NE(p.file, nullptr) << name;
            EXPECT_TRUE((*box)["fields"].value("isTrigger", false)) << name;
            p.prefab = CityJson::parse(p.file->text);
            p.origin = JsonVec(area["transform"]["position"]);
            const glm::vec3 centre = p.origin + JsonVec((*box)["fields"]["center"]);
            const glm::vec3 half = JsonVec((*box)["fields"]["size"]) * 0.5f;
            p.volume = {centre - half, centre + half};
            placed.push_back(std::move(p));
        }
    }

    CityFiles files;
    CityJson city;
    std::unique_ptr<CityRoads> roads;
    std::vector<Placed> placed;
};

TEST_F(CityBlocks, EveryBlockIsStreamedByOneArea) {
    EXPECT_TRUE(roads->Faults().empty()) << roads->Faults().front();
    std::set<std::string> named;
    for (const Placed& p : placed) {
        EXPECT_TRUE(named.insert(p.file->name).second) << p.file->name << " streamed twice";
    }
    EXPECT_EQ(named.size(), files.blocks.size());
}

// A driver anywhere on the roads has every block near enough to make out loaded, and the truck,
// standing on the road, is inside the volume that loads it. The streets are walled by
// buildings: past the blocks round him a driver sees only down his own street, where the fog
// (linear from 120 m to 700 m) has taken most of the view.
TEST_F(CityBlocks, EveryBlockInSightOfALaneIsLoadedThere) {
    constexpr float kSight = 240.0f;
    for (const RoadNode& node : roads->Nodes()) {
        const glm::vec2 at{node.position.x, node.position.z};
        for (const Placed& p : placed) {
            const GroundRect& area = p.file->area;
            const glm::vec2 nearest = glm::clamp(at, area.min, area.max);
            if (glm::length(nearest - at) > kSight) continue;
            const Footprint truck{node.position - glm::vec3(1.3f, 0.0f, 1.3f),
                                  node.position + glm::vec3(1.3f, 3.6f, 1.3f)};
            EXPECT_TRUE(Inside(p.volume, truck))
                << p.file->name << " is in sight but not loaded at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(CityBlocks, PiecesStandOnTheirOwnBlock) {
    // Lamp arms reach out over the road.
    constexpr float kOverhang = 2.5f;
    for (const Placed& p : placed) {
        const GroundRect ground = p.file->area.Grown(kOverhang);
        for (const CityJson& piece : p.prefab["children"]) {
            const glm::vec3 at = JsonVec(piece["transform"]["position"]) + p.origin;
            EXPECT_TRUE(ground.Contains({at.x, at.z}))
                << p.file->name << ": " << piece.value("name", "") << " at " << at.x << ", "
                << at.z;
            EXPECT_GE(at.y, 0.0f) << p.file->name << ": " << piece.value("name", "");
        }
    }
}

// A truck turning at a junction sweeps the pavement's corner with its trailer: a post there
// stops the bot and the player alike.
TEST_F(CityBlocks, NothingSolidStandsOnACornerATruckSweeps) {
    for (const Placed& p : placed) {
        const GroundRect& kerb = p.file->area;
        const glm::vec2 corners[] = {
            kerb.min, {kerb.max.x, kerb.min.y}, kerb.max, {kerb.min.x, kerb.max.y}};
        for (const CityJson& piece : p.prefab["children"]) {
            if (!ComponentOf(piece, "BoxCollider")) continue;
            const glm::vec3 at = JsonVec(piece["transform"]["position"]) + p.origin;
            for (glm::vec2 corner : corners) {
                const glm::vec2 off = glm::abs(glm::vec2(at.x, at.z) - corner);
                EXPECT_FALSE(off.x < StreetProps::kCornerClear && off.y < StreetProps::kCornerClear)
                    << p.file->name << ": " << piece.value("name", "") << " at " << at.x << ", "
                    << at.z;
            }
        }
    }
}

TEST_F(CityBlocks, WhatShowsAtNightIsListedAndHiddenByDay) {
    for (const Placed& p : placed) {
        std::set<std::string> listed;
        if (const CityJson* night = ComponentOf(p.prefab, "NightLightsController")) {
            for (const CityJson& ref : (*night)["fields"]["listOfLigths"]) {
                EXPECT_TRUE(listed.insert(ref.value("ref", "")).second) << p.file->name;
            }
        }
        std::set<std::string> hidden;
        for (const CityJson& piece : p.prefab["children"]) {
            const std::string id = piece.value("id", "");
            if (!piece.value("active", true)) hidden.insert(id);
            if (const CityJson* light = ComponentOf(piece, "Light")) {
                EXPECT_TRUE(listed.contains(id)) << p.file->name << ": a lamp that never lights";
                const CityJson& f = (*light)["fields"];
                EXPECT_EQ(f.value("type", 0), 1) << p.file->name << ": not a point light";
                EXPECT_LE(f.value("range", 100.0f), 15.0f) << p.file->name;
                EXPECT_NE(ComponentOf(piece, "LensFlare"), nullptr) << p.file->name;
                EXPECT_NE(ComponentOf(piece, "LensFlareController"), nullptr) << p.file->name;
            }
        }
        EXPECT_EQ(hidden, listed) << p.file->name << ": hidden for good, or lit by day";
    }
}

// The façade textures hold two floors per tile with a floor line at their foot: walls whose
// height or base is off the floors cut windows in half at the roof or the ground.
TEST_F(CityBlocks, WallsAreWholeFloorsUnderTheirLitWindows) {
    constexpr float kFloor = 3.5f;
    const auto onFloorLine = [&](float y) {
        return std::abs(y / kFloor - std::round(y / kFloor)) * kFloor < 0.011f;
    };
    for (const Placed& p : placed) {
        std::vector<Footprint> windows;
        for (const CityJson& piece : p.prefab["children"]) {
            if (piece.value("name", "") == "Windows") windows.push_back(BoxOf(piece));
        }
        for (const CityJson& piece : p.prefab["children"]) {
            if (piece.value("name", "") != "Building") continue;
            const Footprint walls = BoxOf(piece);
            EXPECT_TRUE(onFloorLine(walls.min.y) && onFloorLine(walls.max.y))
                << p.file->name << ": walls from " << walls.min.y << " to " << walls.max.y;
            bool covered = false;
            for (const Footprint& w : windows) {
                const glm::vec3 proud = walls.min - w.min;
                covered = covered || (std::abs(w.min.y - walls.min.y) < 0.011f &&
                                      proud.x > 0.005f && proud.x < 0.035f && proud.z > 0.005f &&
                                      proud.z < 0.035f && w.max.y < walls.max.y);
            }
            EXPECT_TRUE(covered) << p.file->name << ": walls at " << walls.min.x << ", "
                                 << walls.min.z << " without lit windows over them";
        }
    }
}

// The box a piece's collider holds, from its BoxCollider's centre and size in the piece's frame
// (the city's buildings are not turned).
Footprint ColliderOf(const CityJson& piece, const CityJson& box) {
    const glm::vec3 scale = JsonVec(piece["transform"]["scale"]);
    const CityJson fields = box.value("fields", CityJson::object());
    const glm::vec3 centre =
        JsonVec(piece["transform"]["position"]) +
        scale * (fields.contains("center") ? JsonVec(fields["center"]) : glm::vec3(0.0f));
    const glm::vec3 half =
        scale * (fields.contains("size") ? JsonVec(fields["size"]) : glm::vec3(1.0f)) * 0.5f;
    return {centre - half, centre + half};
}

bool Holds(const Footprint& outer, const Footprint& inner) {
    constexpr float kRounding = 0.02f;
    return Inside({outer.min - kRounding, outer.max + kRounding}, inner);
}

// A truck meets one solid box per building, from the ground to the walls' top, whatever floors
// the building is stacked from: the camera's line of sight finds it too, and physics has one
// shape where a building of three boxes had three.
TEST_F(CityBlocks, EachBuildingIsOneSolidFromTheGround) {
    for (const Placed& p : placed) {
        std::vector<Footprint> colliders;
        for (const CityJson& piece : p.prefab["children"]) {
            const CityJson* box = ComponentOf(piece, "BoxCollider");
            if (box && piece.value("name", "") == "Building") {
                colliders.push_back(ColliderOf(piece, *box));
            }
        }
        for (const CityJson& piece : p.prefab["children"]) {
            if (piece.value("name", "") != "Building") continue;
            const Footprint walls = BoxOf(piece);
            if (walls.min.y > 0.01f) continue;  // a tower on its podium
            int holding = 0;
            for (const Footprint& c : colliders) holding += Overlaps(c, walls) ? 1 : 0;
            bool whole = false;
            for (const Footprint& c : colliders) {
                whole = whole || (Holds(c, walls) && c.min.y < 0.01f);
            }
            EXPECT_TRUE(holding == 1 && whole)
                << p.file->name << ": walls at " << walls.min.x << ", " << walls.min.z << " in "
                << holding << " colliders" << (whole ? "" : ", none from the ground up");
        }
    }
}

// Plant on a flat roof sits on the roof's surface: neither floating over a thin roof nor sunk
// into a parapet's slab.
TEST_F(CityBlocks, RoofPlantStandsOnItsRoof) {
    constexpr float kSunk = 0.05f;
    for (const Placed& p : placed) {
        std::vector<Footprint> roofs;
        for (const CityJson& piece : p.prefab["children"]) {
            if (piece.value("name", "") == "Roof" && !piece["transform"].contains("euler")) {
                roofs.push_back(BoxOf(piece));
            }
        }
        for (const CityJson& piece : p.prefab["children"]) {
            const std::string name = piece.value("name", "");
            if (name != "AC Unit" && name != "Stair House" && name != "Water Tank" &&
                name != "Plant Room" && name != "Skylight") {
                continue;
            }
            const glm::vec3 at = JsonVec(piece["transform"]["position"]);
            // The round meshes are two units tall.
            const bool round = name == "Water Tank";
            const float foot =
                at.y - JsonVec(piece["transform"]["scale"]).y * (round ? 1.0f : 0.5f);
            bool standing = false;
            for (const Footprint& roof : roofs) {
                standing = standing || (roof.Covers(at) && foot <= roof.max.y + 0.001f &&
                                        foot >= roof.max.y - kSunk);
            }
            EXPECT_TRUE(standing) << p.file->name << ": " << name << " at " << at.x << ", " << at.z
                                  << " with its foot at " << foot;
        }
    }
}

TEST_F(CityBlocks, StreetSignsNameTheStreetsAtTheirCorner) {
    CityRandom random(CityGenerator::kDefaultSeed);
    const StreetPlan plan = StreetPlan::Generate(random);
    int signs = 0;
    for (const Placed& p : placed) {
        for (const CityJson& piece : p.prefab["children"]) {
            if (piece.value("name", "") != "Street Sign") continue;
            ++signs;
            const Footprint blade = BoxOf(piece, p.origin);
            const glm::vec3 at = (blade.min + blade.max) * 0.5f;
            const bool alongX = blade.max.x - blade.min.x > blade.max.z - blade.min.z;
            const std::string texture =
                (*ComponentOf(piece, "MeshRenderer"))["fields"]["materials"][0].value("mainTexture",
                                                                                      "");
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LONGHAUL_SOURCE_DIR) /
                                                "content/resources" / (texture + ".png")))
                << texture;
            std::string street;
            for (const Road& road : plan.Roads()) {
                const glm::vec2 a = plan.Start(road), b = plan.End(road);
                const bool roadAlongX = a.y == b.y;
                const float off = roadAlongX ? std::abs(at.z - a.y) : std::abs(at.x - a.x);
                if (roadAlongX == alongX && off < StreetPlan::kStreetWidth) street = road.name;
            }
            EXPECT_EQ(texture, StreetNames::SignTexture(street)) << at.x << ", " << at.z;
        }
    }
    EXPECT_GT(signs, 0);
}

TEST_F(CityBlocks, TheDealersForecourtOpensOnAStreetWithATriggerATruckFitsIn) {
    const CityJson* dealer = CityGroup(city, "Dealership");
    ASSERT_NE(dealer, nullptr);
    Footprint forecourt, trigger;
    bool store = false;
    for (const CityJson& part : (*dealer)["children"]) {
        const std::string name = part.value("name", "");
        if (name == "Forecourt") forecourt = BoxOf(part);
        if (name != "Dealer Trigger") continue;
        const CityJson* box = ComponentOf(part, "BoxCollider");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE((*box)["fields"].value("isTrigger", false));
        const glm::vec3 centre = JsonVec(part["transform"]["position"]);
        const glm::vec3 half = JsonVec((*box)["fields"]["size"]) * 0.5f;
        trigger = {centre - half, centre + half};
        store = ComponentOf(part, "VaradellTrigger") != nullptr;
    }
    EXPECT_TRUE(store) << "the trigger opens nothing";
    // A truck turned in off the street, on the forecourt in front of the showroom.
    const glm::vec3 mid = (trigger.min + trigger.max) * 0.5f;
    const Footprint truck{{mid.x - 8.0f, 0.0f, mid.z - 1.3f}, {mid.x + 8.0f, 3.6f, mid.z + 1.3f}};
    EXPECT_TRUE(Inside(trigger, truck));
    // The forecourt's front edge is the kerb: a step off it lands on a street.
    bool onStreet = false;
    const glm::vec3 front{(forecourt.min.x + forecourt.max.x) * 0.5f, 0.0f, forecourt.min.z - 1.0f};
    if (const CityJson* group = CityGroup(city, "Roads")) {
        for (const CityJson& road : (*group)["children"])
            onStreet = onStreet || BoxOf(road).Covers(front);
    }
    EXPECT_TRUE(onStreet) << "the forecourt opens onto no street";
    std::vector<Footprint> others = roads->Buildings();
    for (const char* part :
         {"Tree Trunk", "Lamp Post", "Bin", "Street Sign Post", "Shelter Back"}) {
        for (const Footprint& f : roads->BlockParts(part)) others.push_back(f);
    }
    for (const Footprint& pavement : roads->Pavements()) others.push_back(pavement);
    for (const Footprint& other : others) {
        EXPECT_FALSE(Overlaps(forecourt, other))
            << "something stands on the forecourt at " << other.min.x << ", " << other.min.z;
    }
}

TEST_F(CityBlocks, TheGroundSlabCoversTheCityInsideTheTerrainsSquare) {
    CityRandom random(CityGenerator::kDefaultSeed);
    const StreetPlan plan = StreetPlan::Generate(random);
    const CityJson* ground = CityGroup(city, "Ground");
    ASSERT_NE(ground, nullptr);
    const Footprint slab = BoxOf(*ground);
    EXPECT_LE(slab.max.x, CityScenery::kGroundHalfSide);
    EXPECT_LE(slab.max.z, CityScenery::kGroundHalfSide);
    EXPECT_GE(slab.min.x, -CityScenery::kGroundHalfSide);
    EXPECT_GT(slab.max.x, plan.HalfExtent() + 20.0f) << "the ring trees stand off the slab";
    EXPECT_NE(ComponentOf(city, "Terrain"), nullptr) << "the street trees belong to no ground";
}

}  // namespace
}  // namespace game::citygen
