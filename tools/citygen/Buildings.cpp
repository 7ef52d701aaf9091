// Builds each building from a few boxes: walls, an overlay of lit windows, the roof and its plant.
#include "Buildings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "CityMeshes.h"

namespace game::citygen {
namespace {

constexpr float kOverlayGap = 0.02f;  // the lit windows stand this far proud of the wall

glm::vec3 At(glm::vec2 p, float y) { return {p.x, y, p.y}; }

template <std::size_t N>
BuildingLook Variant(const std::array<std::string_view, N>& facades, std::string_view night,
                     std::string_view roof, int variant) {
    return {facades[static_cast<std::size_t>(variant) % N], night, roof};
}

}  // namespace

float Buildings::WholeFloors(float height, float floor) {
    return std::max(1.0f, std::round(height / floor)) * floor;
}

BuildingLook Buildings::Office(int variant) {
    constexpr std::array<std::string_view, 3> kFacades = {
        "CityFacadeOffice", "CityFacadeOfficeSteel", "CityFacadeOfficeBronze"};
    return Variant(kFacades, "CityFacadeOfficeNight", "CityRoofGravel", variant);
}

BuildingLook Buildings::Apartment(int variant) {
    constexpr std::array<std::string_view, 4> kFacades = {
        "CityFacadeApartment", "CityFacadeApartmentOchre", "CityFacadeApartmentRose",
        "CityFacadeApartmentSage"};
    return Variant(kFacades, "CityFacadeApartmentNight", "CityRoofGravel", variant);
}

BuildingLook Buildings::Brick(int variant) {
    constexpr std::array<std::string_view, 2> kFacades = {"CityFacadeBrick", "CityFacadeBrickDark"};
    constexpr std::array<std::string_view, 2> kRoofs = {"CityRoofTiles", "CityRoofTilesDark"};
    BuildingLook look = Variant(kFacades, "CityFacadeBrickNight", "", variant);
    look.roof = kRoofs[static_cast<std::size_t>(variant / 2) % kRoofs.size()];
    return look;
}

BuildingLook Buildings::Warehouse(int variant) {
    constexpr std::array<std::string_view, 3> kFacades = {
        "CityFacadeWarehouse", "CityFacadeWarehouseBlue", "CityFacadeWarehouseRust"};
    return Variant(kFacades, "CityFacadeWarehouseNight", "CityRoofMetal", variant);
}

void Buildings::AddBox(std::string_view name, const GroundRect& f, float bottom, float height,
                       std::string_view material) {
    const glm::vec2 size = f.Size();
    block_.Add({.name = name,
                .layer = "Building",
                .centre = At(f.Centre(), bottom + height * 0.5f),
                .scale = {size.x, height, size.y},
                .material = material});
}

void Buildings::AddWalls(const GroundRect& f, float base, float height, const BuildingLook& look,
                         std::optional<float> colliderFrom) {
    const glm::vec2 wall = f.Size();
    block_.Add({.name = "Building",
                .layer = "Building",
                .centre = At(f.Centre(), base + height * 0.5f),
                .scale = {wall.x, height, wall.y},
                .material = look.facade,
                .collider = colliderFrom.has_value(),
                .colliderBelow = colliderFrom ? base - *colliderFrom : 0.0f});
    // Kept under the roof's edge, so its top never shows.
    const GroundRect overlay = f.Grown(kOverlayGap);
    const glm::vec2 size = overlay.Size();
    const float h = height - 0.1f;
    block_.AddNight({.name = "Windows",
                     .layer = "Building",
                     .centre = At(overlay.Centre(), base + h * 0.5f),
                     .scale = {size.x, h, size.y},
                     .material = look.night});
}

void Buildings::Add(const BuildingPlan& plan) {
    const GroundRect& f = plan.footprint;
    float walls = plan.base;
    float height = plan.height;
    // One collider a building, on its tallest walls and down to the ground, so the camera's
    // line of sight still finds the wall it looks through. A tower on a podium is out of reach.
    const std::optional<float> collider =
        plan.base > 0.0f ? std::nullopt : std::optional(plan.base);
    if (plan.shopFront && height > kFloor) {
        AddWalls(f, walls, kFloor, {"CityFacadeShop", "CityFacadeShopNight", ""}, std::nullopt);
        walls += kFloor;
        height -= kFloor;
    }
    AddWalls(f, walls, height, plan.look, collider);
    const float top = walls + height;
    if (plan.roof == RoofStyle::Pitched) {
        AddPitchedRoof(f, top, plan.look.roof);
        return;
    }
    const bool parapet =
        plan.roof == RoofStyle::Tower || (plan.roof == RoofStyle::Flat && height > 2.0f * kFloor);
    AddRoofPlant(f, AddFlatRoof(f, top, plan.look.roof, parapet), plan.roof);
}

float Buildings::AddFlatRoof(const GroundRect& f, float top, std::string_view material,
                             bool parapet) {
    // A raised slab past the walls' edge reads as a parapet from the street.
    constexpr float kSlab = 0.2f;
    constexpr float kParapet = 0.77f;
    const float height = parapet ? kParapet : kSlab;
    AddBox("Roof", f.Grown(parapet ? 0.08f : 0.05f), top - 0.05f, height, material);
    return top - 0.05f + height;
}

void Buildings::AddPitchedRoof(const GroundRect& f, float top, std::string_view material) {
    // A box turned 45 degrees about the ridge, its lower half inside the walls: the eaves stand
    // out a little past them.
    const glm::vec2 size = f.Size();
    const bool ridgeAlongX = size.x >= size.y;
    const float span = (ridgeAlongX ? size.y : size.x) + 0.6f;
    const float side = span / std::sqrt(2.0f);
    const float length = (ridgeAlongX ? size.x : size.y) + 0.4f;
    block_.Add(
        {.name = "Roof",
         .layer = "Building",
         .centre = At(f.Centre(), top),
         .euler = ridgeAlongX ? glm::vec3(45.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 45.0f),
         .scale = ridgeAlongX ? glm::vec3(length, side, side) : glm::vec3(side, side, length),
         .material = material});
}

void Buildings::AddRoofPlant(const GroundRect& f, float surface, RoofStyle style) {
    const glm::vec2 size = f.Size();
    if (size.x < 8.0f || size.y < 8.0f) return;
    const GroundRect spot = f.Grown(-2.5f);
    const auto somewhere = [&](glm::vec2 half) {
        const glm::vec2 lo = spot.min + half;
        const glm::vec2 hi = glm::max(lo, spot.max - half);
        // One draw after the other, the second coordinate first as the committed city has it:
        // two draws as arguments of one call come in whatever order the compiler picks.
        const float y = detail_.Uniform(lo.y, hi.y + 0.01f);
        const float x = detail_.Uniform(lo.x, hi.x + 0.01f);
        return glm::vec2(x, y);
    };
    // Set a little into the roof, so no gap shows under them.
    const float roofTop = surface - 0.02f;
    if (style == RoofStyle::Industrial) {
        // A strip of skylights along the ridge, over a third to two thirds of the roof.
        const bool alongX = size.x >= size.y;
        const float share = 0.35f + 0.15f * static_cast<float>(detail_.Below(3));
        const glm::vec2 half = alongX ? glm::vec2(size.x * share * 0.5f, size.y * 0.3f)
                                      : glm::vec2(size.x * 0.3f, size.y * share * 0.5f);
        AddBox("Skylight", {f.Centre() - half, f.Centre() + half}, roofTop, 0.3f,
               "CityShelterGlass");
        return;
    }
    // Small roofs keep bare: the plant would crowd them and cost draws nobody notices.
    if (size.x < 12.0f || size.y < 12.0f) return;
    // One or two units side by side in one casing.
    const float units = static_cast<float>(1 + detail_.Below(2));
    const glm::vec2 unit{0.9f * units, 0.6f};
    const glm::vec2 unitAt = somewhere(unit + glm::vec2(0.1f, 0.2f));
    AddBox("AC Unit", {unitAt - unit, unitAt + unit}, roofTop, 1.1f, "CitySteelGrey");
    if (style == RoofStyle::Tower) {
        const GroundRect plant = f.Grown(-std::min(size.x, size.y) * 0.28f);
        AddBox("Plant Room", plant, roofTop, kFloor, "CitySteelGrey");
        const glm::vec2 mast = plant.Centre();
        block_.Add({.name = "Mast",
                    .mesh = CityMeshes::kPole,
                    .layer = "Building",
                    .centre = At(mast, roofTop + kFloor + 4.0f),
                    .scale = {0.25f, 4.0f, 0.25f},
                    .material = "CityWhite"});
        return;
    }
    if (detail_.Chance(0.5f)) {
        const glm::vec2 at = somewhere({1.4f, 1.4f});
        block_.Add({.name = "Water Tank",
                    .mesh = CityMeshes::kPole,
                    .layer = "Building",
                    .centre = At(at, roofTop + 1.6f),
                    .scale = {2.4f, 1.6f, 2.4f},
                    .material = "CityBench"});
    } else {
        const glm::vec2 at = somewhere({1.6f, 1.6f});
        AddBox("Stair House", {at - 1.6f, at + 1.6f}, roofTop, 2.6f, "CityConcrete");
    }
}

}  // namespace game::citygen
