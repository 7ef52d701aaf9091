// Lays a station out in its own frame (x away from the lane, z along it), so every station
// is the same piece turned to its street.
#include "GasStationObjects.h"

#include <array>
#include <string>

#include "CityScenery.h"

namespace game::citygen {
namespace {

// Builds one station as a tree of prefab parts in local coordinates; only the root's transform
// carries the site's position and heading. The Add functions append to a single children array,
// mostly through Parts, and RefuelArea adds the trigger volume with its marker last. Depths are
// counted from the site's kerb, while the pump islands and canopy stand at fixed distances from
// the lane. Heights build up from kApronTop or, on the kerb strip, from the pavement's top.
constexpr float kApronTop = 0.06f;  // a kerb cut: a step a truck rolls over
constexpr float kSlab = 0.3f;
// Distances from the lane's centre, 5.5 apart; with islands 1.6 wide that leaves 3.9 between them.
// Keep them in rising order, because AddCanopy takes its edges from the first and last.
constexpr std::array<float, 3> kIslands = {11.0f, 16.5f, 22.0f};
constexpr float kIslandHalfLength = 4.0f;
constexpr float kCanopyUnderside = 5.6f;
constexpr float kFasciaHeight = 1.1f;
// The kerb kept between the way in and the way out, where the price sign stands.
constexpr float kStripHalfLength = 8.0f;

// Holds a reference to the children array, so it must not outlive the Json that owns it.
class Parts {
public:
    explicit Parts(Json& children) : children_(children) {}

    void Add(std::string_view name, std::string_view mesh, glm::vec3 centre, glm::vec3 scale,
             std::string_view material, bool collider = false, bool castShadows = true) {
        children_.push_back(PrefabObjects::Make({.name = name,
                                                 .mesh = mesh,
                                                 .centre = centre,
                                                 .scale = scale,
                                                 .material = material,
                                                 .collider = collider,
                                                 .castShadows = castShadows}));
    }
    void Box(std::string_view name, glm::vec3 centre, glm::vec3 scale, std::string_view material,
             bool collider = false) {
        Add(name, "Cube", centre, scale, material, collider);
    }
    // A slab on the ground from `min` to `max` (x, z), its top at `top`.
    void Slab(std::string_view name, glm::vec2 min, glm::vec2 max, float top,
              std::string_view material) {
        const glm::vec2 mid = (min + max) * 0.5f;
        // The centre lies half a slab below `top`, so thickness goes into the ground: the apron,
        // with its top at 0.06, reaches down to -0.24.
        Add(name, "Cube", {mid.x, top - kSlab * 0.5f, mid.y}, {max.x - min.x, kSlab, max.y - min.y},
            material, true, false);
    }
    Json& children_;
};

// The apron starts at the kerb and so replaces the pavement along the whole 40 of frontage. The
// strip puts 16 of pavement back in the middle, which leaves an opening of 12 at either end for
// driving in and out.
void AddForecourt(Parts& parts, const GasStationSite& site) {
    const float back = site.kerb + CityScenery::kPavementWidth + GasStationSite::kDepth;
    const float h = GasStationSite::kHalfFrontage;
    parts.Slab("Apron", {site.kerb, -h}, {back, h}, kApronTop, "StationConcrete");
    parts.Slab("Kerb Strip", {site.kerb, -kStripHalfLength},
               {site.kerb + CityScenery::kPavementWidth, kStripHalfLength},
               CityScenery::kPavementTop, "CityPavement");
}

void AddPumpIslands(Parts& parts) {
    for (float x : kIslands) {
        parts.Box("Pump Island", {x, kApronTop + 0.12f, 0.0f}, {1.6f, 0.24f, 2 * kIslandHalfLength},
                  "CityConcrete", true);
        for (float z : {-kIslandHalfLength + 0.3f, kIslandHalfLength - 0.3f}) {
            parts.Add("Bollard", "Cylinder", {x, kApronTop + 0.75f, z}, {0.22f, 0.5f, 0.22f},
                      "StationBollard");
        }
        for (float z : {-1.7f, 1.7f}) {
            parts.Box("Pump", {x, kApronTop + 1.1f, z}, {0.7f, 1.7f, 1.1f}, "CityWhite", true);
            // Sits exactly on the pump body: both meet at 1.95 above the apron (1.1 + 0.85 and 2.2
            // - 0.25).
            parts.Box("Pump Head", {x, kApronTop + 2.2f, z}, {0.8f, 0.5f, 1.2f}, "StationTeal");
            // Screens on both sides: cars fill up from either.
            parts.Box("Pump Screen", {x, kApronTop + 1.6f, z}, {0.78f, 0.3f, 0.6f},
                      "StationScreen");
        }
    }
}

void AddCanopy(Parts& parts) {
    // With islands from 11 to 22 the canopy runs from 7.5 to 25.5, 18 wide, and reaches 8 either
    // way along the lane. Moving an island at the end of the row moves the canopy with it.
    const float minX = kIslands.front() - 3.5f;
    const float maxX = kIslands.back() + 3.5f;
    const float halfZ = kIslandHalfLength + 4.0f;
    const float midX = (minX + maxX) * 0.5f;
    const float width = maxX - minX;
    for (float x : kIslands) {
        for (float z : {-kIslandHalfLength + 1.1f, kIslandHalfLength - 1.1f}) {
            const float height = kCanopyUnderside - kApronTop;
            // The cylinder's y scale is half the height wanted, as the mesh is two units tall at
            // scale 1. Here 5.54 gives a scale of 2.77 about a centre at 2.83, so the column spans
            // 0.06 to 5.6 and just meets the ceiling.
            parts.Add("Canopy Column", "Cylinder", {x, kApronTop + height * 0.5f, z},
                      {0.45f, height * 0.5f, 0.45f}, "CityWhite", true);
        }
    }
    parts.Box("Canopy Ceiling", {midX, kCanopyUnderside + 0.05f, 0.0f}, {width, 0.1f, 2 * halfZ},
              "CityWhite");
    for (float x : kIslands) {
        for (float z : {-halfZ * 0.5f, halfZ * 0.5f}) {
            // Centred just under the ceiling's lower face, so 0.03 of the panel shows below it and
            // the rest is sunk in.
            parts.Add("Canopy Light", "Cube", {x, kCanopyUnderside - 0.01f, z}, {1.0f, 0.04f, 3.0f},
                      "StationLight", false, false);
        }
    }
    // The fascia runs round the edge, lit, with a stripe along its foot.
    const float fasciaMid = kCanopyUnderside + 0.1f + kFasciaHeight * 0.5f;
    // One closed box resting on the ceiling, from 5.7 to 6.8, so it also serves as the canopy's
    // top.
    parts.Box("Canopy Fascia", {midX, fasciaMid, 0.0f},
              {width + 0.4f, kFasciaHeight, 2 * halfZ + 0.4f}, "StationTeal");
    // Stands 0.05 outside the fascia all round, which keeps it visible and clear of the fascia's
    // faces.
    parts.Box("Canopy Stripe", {midX, kCanopyUnderside + 0.32f, 0.0f},
              {width + 0.5f, 0.24f, 2 * halfZ + 0.5f}, "StationStripe");
}

// The shop fills the last 6 of the depth and runs from z = 4 to 19, so it is 15 long and stops 1
// short of the frontage's end. Its front looks back towards the pumps and the lane.
void AddShop(Parts& parts, const GasStationSite& site) {
    const float back = site.kerb + CityScenery::kPavementWidth + GasStationSite::kDepth;
    const float front = back - 6.0f;
    const glm::vec2 z{4.0f, GasStationSite::kHalfFrontage - 1.0f};
    const float midZ = (z.x + z.y) * 0.5f;
    const float length = z.y - z.x;
    const float wall = 3.4f;
    parts.Box("Shop", {(front + back) * 0.5f, kApronTop + wall * 0.5f, midZ},
              {back - front, wall, length}, "CityPaint", true);
    // Shifted by 1.5 and shortened by 5, the window covers z 8 to 18. The door covers 4.7 to 6.5,
    // so the two stay apart; change one and check the other.
    parts.Box("Shop Window", {front - 0.04f, kApronTop + 1.45f, midZ + 1.5f},
              {0.1f, 2.1f, length - 5.0f}, "CityShelterGlass");
    parts.Box("Shop Door", {front - 0.05f, kApronTop + 1.1f, z.x + 1.6f}, {0.1f, 2.2f, 1.8f},
              "StationDoor");
    // Half of the extra depth is taken off the centre, so all 0.3 of the overhang falls on the
    // front and the back stays flush with the wall.
    parts.Box("Shop Fascia", {(front + back) * 0.5f - 0.15f, kApronTop + wall + 0.35f, midZ},
              {back - front + 0.3f, 0.7f, length + 0.3f}, "StationTeal");
    parts.Box("Shop Roof", {(front + back) * 0.5f - 0.2f, kApronTop + wall + 0.75f, midZ},
              {back - front + 0.5f, 0.1f, length + 0.5f}, "CityRoofGravel");
}

// Faces the traffic coming up the lane, on the kerb strip between the way in and out.
void AddPriceSign(Parts& parts, Json& children, const GasStationSite& site) {
    // Halfway across the pavement, and 2 in from the end of the strip that traffic reaches first.
    // The strip has the pavement's height, not the apron's, so the sign is measured from
    // kPavementTop.
    const float x = site.kerb + CityScenery::kPavementWidth * 0.5f;
    const float z = -kStripHalfLength + 2.0f;
    const float ground = CityScenery::kPavementTop;
    for (float dx : {-0.7f, 0.7f}) {
        // The posts are 2 tall and the board begins at 1.85, so they run 0.15 up into it and leave
        // no gap.
        parts.Add("Price Sign Post", "Cylinder", {x + dx, ground + 1.0f, z}, {0.16f, 1.0f, 0.16f},
                  "CitySteelGrey", true);
    }
    parts.Box("Price Sign Board", {x, ground + 3.6f, z}, {1.9f, 3.5f, 0.3f}, "StationTeal");
    // Each face needs its own turn, which Parts::Add cannot pass on, so the quads go straight into
    // the same array. They sit 0.16 from the board's middle, 0.01 clear of its surface.
    for (float yaw : {0.0f, 180.0f}) {
        const float side = yaw == 0.0f ? -0.16f : 0.16f;
        children.push_back(PrefabObjects::Make({.name = "Price Sign Face",
                                                .mesh = "Quad",
                                                .centre = {x, ground + 3.6f, z + side},
                                                .euler = glm::vec3(0.0f, yaw, 0.0f),
                                                .scale = {1.65f, 3.3f, 1.0f},
                                                .material = "StationPriceBoard",
                                                .castShadows = false}));
    }
}

// Over the lane beside the pumps and the whole forecourt: a truck that stops in the lane is in.
Json RefuelArea(const GasStationSite& site) {
    // As far to the left of the lane's centre as the kerb is to the right, so the volume takes in
    // the full width of the lane.
    const float left = -site.kerb;
    const float back = site.kerb + CityScenery::kPavementWidth + GasStationSite::kDepth;
    Json area = prefab::PrefabObject::Named("RefuelArea");
    area["components"] = Json::array(
        {{{"type", "BoxCollider"},
          {"fields",
           {{"size", kCityNumbers.Of(glm::vec3(back - left, GasStationObjects::kAreaHeight,
                                               2 * GasStationSite::kHalfFrontage))},
            {"center", kCityNumbers.Of(glm::vec3((left + back) * 0.5f,
                                                 GasStationObjects::kAreaHeight * 0.5f, 0.0f))},
            {"isTrigger", true}}}},
         {{"type", "RefuelController"},
          {"fields", {{"meshRenderer", {{"ref", GasStationObjects::IdOf(site) + "-marker"}}}}}}});
    // Moves with the game's show and hide, so it stays out of the static batches.
    // Turned a quarter, so the pad's tiles read upright to a driver coming up the lane.
    Json marker = prefab::PrefabObject::Mesh(
        {.name = "RefuelMarker",
         .position = {0.0f, 0.05f, 0.0f},
         .euler = glm::vec3(0.0f, -90.0f, 0.0f),
         .scale = {2 * GasStationSite::kHalfFrontage - 4.0f, 0.02f, 2 * site.kerb - 2.6f},
         .material = "StationRefuelPad",
         .castShadows = false},
        kCityNumbers);
    // This id must equal the `ref` given to RefuelController above, or the controller would point
    // at nothing. The marker's quarter turn swaps its axes: its x scale of 36 lies along the lane,
    // and its z scale spans the lane less 1.3 at each side.
    prefab::PrefabObject::AddChild(
        area, prefab::PrefabObject::WithId(GasStationObjects::IdOf(site) + "-marker", marker));
    return area;
}

}  // namespace

// Drops the first ten characters without checking them, so the name must follow the pattern
// GasStationSites::Choose gives it. A shorter name makes substr throw std::out_of_range.
std::string GasStationObjects::IdOf(const GasStationSite& site) {
    return "gas-station-" + site.name.substr(std::string("GasStation").size());
}

Json GasStationObjects::Make(const GasStationSite& site) {
    Json station = prefab::PrefabObject::Named(site.name);
    station["transform"] = prefab::PrefabObject::Transform(kCityNumbers, site.position,
                                                           glm::vec3(0.0f, site.heading, 0.0f));
    station["children"] = Json::array();
    // Parts and AddPriceSign both write through this reference, so the station's own fields are
    // set before it is taken and the id is added only after the last part.
    Json& children = station["children"];
    Parts parts(children);
    AddForecourt(parts, site);
    AddPumpIslands(parts);
    AddCanopy(parts);
    AddShop(parts, site);
    AddPriceSign(parts, children, site);
    children.push_back(RefuelArea(site));
    return prefab::PrefabObject::WithId(IdOf(site), station);
}

}  // namespace game::citygen
