// Chooses the dealer's lot and builds it from boxes sharing the city's materials.
#include "Dealership.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "CityScenery.h"

namespace game::citygen {
namespace {

// Picks a city block for the dealer and turns it into one prefab group. Choose ranks the blocks in
// columns and rows 1 to 10 by distance from a wanted point, lays a trial site on each with SiteOn,
// and returns the first that job stops leave free. Make then works from that site's rectangles and
// kerb alone, so a change of layout belongs in SiteOn. Ground rectangles hold world z in their y,
// which At turns back into a 3D point.
constexpr float kApronTop = 0.06f;  // a kerb cut, as at the gas stations
constexpr float kShowroomHeight = 7.0f;
constexpr float kFromCorner = 16.0f;
const glm::vec2 kWanted{0.0f, 150.0f};

glm::vec3 At(glm::vec2 p, float y) { return {p.x, y, p.y}; }

// Measures everything from the block's min corner: the frontage starts 16 along x and runs for 40,
// and depth grows towards +z from the kerb. The showroom is inset by 3 at either end, so it is 34
// wide, and takes the last 12 of the depth. The trigger fills the 24 between pavement and
// showroom.
DealershipSite SiteOn(const Block& block) {
    DealershipSite site;
    site.kerb = block.min.y;
    const float x0 = block.min.x + kFromCorner;
    const float back = block.min.y + CityScenery::kPavementWidth + DealershipSite::kDepth;
    site.forecourt = {{x0, block.min.y}, {x0 + DealershipSite::kFrontage, back}};
    site.showroom = {{x0 + 3.0f, back - DealershipSite::kShowroomDepth},
                     {x0 + DealershipSite::kFrontage - 3.0f, back}};
    site.trigger = {{x0, block.min.y + CityScenery::kPavementWidth},
                    {x0 + DealershipSite::kFrontage, site.showroom.min.y}};
    return site;
}

}  // namespace

DealershipSite DealershipSite::Choose(const StreetPlan& plan, const std::vector<CityPlace>& stops) {
    std::vector<const Block*> blocks;
    for (const Block& b : plan.Blocks()) {
        if (b.column >= 1 && b.column <= 10 && b.row >= 1 && b.row <= 10) blocks.push_back(&b);
    }
    // Compares block centres, nearest first. Equal distances come out in no promised order, since
    // std::sort is not stable.
    std::sort(blocks.begin(), blocks.end(), [](const Block* a, const Block* b) {
        const float da = glm::length((a->min + a->max) * 0.5f - kWanted);
        const float db = glm::length((b->min + b->max) * 0.5f - kWanted);
        return da < db;
    });
    for (const Block* block : blocks) {
        const DealershipSite site = SiteOn(*block);
        // The forecourt is widened by 10 on each side for this test, so a stop a little way along
        // the kerb also rules the block out.
        const bool free = std::none_of(stops.begin(), stops.end(), [&](const CityPlace& stop) {
            return site.forecourt.Grown(10.0f).Contains({stop.kerb.x, stop.kerb.z});
        });
        if (free) return site;
    }
    // With a stop near every candidate, the nearest block is taken all the same.
    return SiteOn(*blocks.front());
}

Json Dealership::Make(const DealershipSite& site, std::vector<std::string>& nightIds) {
    Json dealer = prefab::PrefabObject::Group("Dealership");
    Json& children = dealer["children"];
    // Takes a bottom and a height and works out the centre from them. Parts over 0.5 high cast
    // shadows: the 0.6 roof does, the 0.3 forecourt does not.
    const auto box = [&](std::string_view name, const GroundRect& r, float bottom, float height,
                         std::string_view material, bool collider, std::string_view layer = {}) {
        const glm::vec2 size = r.Size();
        children.push_back(PrefabObjects::Make({.name = name,
                                                .layer = layer,
                                                .centre = At(r.Centre(), bottom + height * 0.5f),
                                                .scale = {size.x, height, size.y},
                                                .material = material,
                                                .collider = collider,
                                                .castShadows = height > 0.5f}));
    };
    box("Forecourt", site.forecourt, kApronTop - 0.3f, 0.3f, "CityForecourt", true);
    const GroundRect& s = site.showroom;
    box("Showroom", s, kApronTop, kShowroomHeight, "CityFacadeOffice", true, "Building");
    // Starts 0.05 below the showroom's top and overhangs it by 0.1, so no faces of the two share a
    // plane and flicker.
    box("Showroom Roof", s.Grown(0.1f), kApronTop + kShowroomHeight - 0.05f, 0.6f, "CityConcrete",
        false, "Building");
    // A shell standing 0.02 proud of each wall, so it covers the day facade when shown. It reaches
    // from 0.06 to 6.96, just short of the roof's underside at 7.01.
    Json windows = PrefabObjects::Make(
        {.name = "Showroom Windows",
         .layer = "Building",
         .centre = At(s.Centre(), kApronTop + kShowroomHeight * 0.5f - 0.05f),
         .scale = {s.Size().x + 0.04f, kShowroomHeight - 0.1f, s.Size().y + 0.04f},
         .material = "CityFacadeOfficeNight",
         .castShadows = false});
    windows = prefab::PrefabObject::WithId("dealer-windows", windows);
    // Hidden at first. The id pushed to nightIds must match the one set above, or the list would
    // name no object.
    windows["active"] = false;
    children.push_back(std::move(windows));
    nightIds.push_back("dealer-windows");
    // The name over the glass, and a pylon at the kerb for the traffic.
    const float signZ = s.min.y - 0.16f;
    children.push_back(
        PrefabObjects::Make({.name = "Showroom Sign",
                             .centre = {s.Centre().x, kApronTop + kShowroomHeight - 1.6f, signZ},
                             .scale = {10.0f, 2.5f, 0.3f},
                             .material = "CityDealerSign",
                             .castShadows = false}));
    const glm::vec2 pylon{site.forecourt.min.x + 1.5f, site.kerb + 1.5f};
    children.push_back(PrefabObjects::Make({.name = "Pylon",
                                            .centre = At(pylon, kApronTop + 3.0f),
                                            .scale = {0.4f, 6.0f, 0.4f},
                                            .material = "CitySteelGrey",
                                            .collider = true}));
    children.push_back(PrefabObjects::Make({.name = "Pylon Sign",
                                            .centre = At(pylon, kApronTop + 5.2f),
                                            .scale = {4.8f, 1.2f, 0.25f},
                                            .material = "CityDealerSign",
                                            .castShadows = false}));
    Json trigger = prefab::PrefabObject::Named("Dealer Trigger", "Trigger");
    // The collider is given a size but no centre, so the transform itself is raised by half the
    // height: 2.5, for a box from 0 to 5.
    trigger["transform"] = prefab::PrefabObject::Transform(
        kCityNumbers, At(site.trigger.Centre(), kTriggerHeight * 0.5f));
    const glm::vec2 size = site.trigger.Size();
    trigger["components"] =
        Json::array({{{"type", "BoxCollider"},
                      {"fields",
                       {{"isTrigger", true},
                        {"size", kCityNumbers.Of(glm::vec3(size.x, kTriggerHeight, size.y))}}}},
                     {{"type", "VaradellTrigger"}}});
    children.push_back(std::move(trigger));
    return dealer;
}

}  // namespace game::citygen
