// Lays the poles in the junction object's frame; the lamps keep ids for the controllers.
#include "SignalPoles.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "CityMeshes.h"
#include "CityScenery.h"

namespace game::citygen {
namespace {

constexpr float kPavement = CityScenery::kPavementTop;
constexpr float kHeadHeight = 1.05f;
// The outer lamps' rims lie 0.33 + 0.12 = 0.45 from the head's centre, inside its half height of
// 0.525.
constexpr float kLampPitch = 0.33f;

// A box's size: `depth` along `facing` (x or z), `width` across it.
glm::vec3 Facing(glm::vec2 facing, float width, float height, float depth) {
    // The box is sized, not rotated, so it fits only a facing along x or z; a tie falls to z.
    return std::abs(facing.x) > std::abs(facing.y) ? glm::vec3(depth, height, width)
                                                   : glm::vec3(width, height, depth);
}

}  // namespace

// Callers pass city coordinates. Only x and z are shifted to the junction's frame; y stays the
// height above the ground.
void SignalPoles::AddPiece(const Solid& solid) {
    Solid placed = solid;
    placed.centre -= glm::vec3(origin_.x, 0.0f, origin_.y);
    children_.push_back(PrefabObjects::Make(placed));
}

// Takes city coordinates and subtracts the origin itself, since it does not go through AddPiece.
// Each lamp starts with the unlit material and carries its own id, by which a controller can find
// it.
void SignalPoles::AddLamp(const std::string& id, std::string_view name, glm::vec3 centre,
                          glm::vec2 facing, glm::vec3 size, bool round) {
    const bool alongX = std::abs(facing.x) > std::abs(facing.y);
    Solid lamp{.name = name,
               .mesh = round ? CityMeshes::kPole : std::string_view("Cube"),
               .centre = centre - glm::vec3(origin_.x, 0.0f, origin_.y),
               .scale = size,
               .material = "TrafficOff",
               .castShadows = false};
    // The round lamp is a flat disc of the pole mesh turned to face the traffic.
    if (round) lamp.euler = alongX ? glm::vec3(0.0f, 0.0f, 90.0f) : glm::vec3(90.0f, 0.0f, 0.0f);
    children_.push_back(prefab::PrefabObject::WithId(id, PrefabObjects::Make(lamp)));
}

// `base` and `over` must differ, as the arm's middle is found by dividing by their distance. The
// returned ids are the ones written into the lamps, so callers need not rebuild them.
LampIds SignalPoles::AddMast(const std::string& id, glm::vec2 base, glm::vec2 over,
                             glm::vec2 facing) {
    // The pole mesh is two units tall, so a y scale of 3.1 makes the 6.2 mast, centred half its
    // height above the pavement.
    AddPiece({.name = "Signal Mast",
              .mesh = CityMeshes::kPole,
              .centre = {base.x, kPavement + kMastHeight * 0.5f, base.y},
              .scale = {0.2f, kMastHeight * 0.5f, 0.2f},
              .material = "CitySignalPole",
              .collider = true});
    const float armY = kPavement + kMastHeight - 0.25f;
    const glm::vec2 toLane = over - base;
    const float reach = glm::length(toLane) + 0.3f;
    // The arm starts at the mast and ends 0.3 past the lane's middle: for a distance of 5 it is
    // 5.3 long and centred 2.65 from the base.
    const glm::vec2 armMid = base + toLane * (reach * 0.5f / glm::length(toLane));
    const bool armAlongX = std::abs(toLane.x) > std::abs(toLane.y);
    // The arm is an unrotated box too, so `over` should lie straight along x or z from the base.
    AddPiece({.name = "Signal Arm",
              .centre = {armMid.x, armY, armMid.y},
              .scale = armAlongX ? glm::vec3(reach, 0.16f, 0.16f) : glm::vec3(0.16f, 0.16f, reach),
              .material = "CitySignalPole",
              .castShadows = false});
    // Hung under the arm: a black back plate with a white rim line and the housing in front.
    const float headY = armY - 0.1f - kHeadHeight * 0.5f;
    AddPiece({.name = "Signal Backplate",
              .centre = {over.x, headY, over.y},
              .scale = Facing(facing, 0.62f, kHeadHeight + 0.22f, 0.03f),
              .material = "CitySignalHousing",
              .castShadows = false});
    // Half the housing's 0.28 depth puts its back at 0.01, just inside the plate's front at 0.015,
    // so no gap shows.
    const glm::vec2 front = over + facing * 0.15f;
    AddPiece({.name = "Signal Head",
              .centre = {front.x, headY, front.y},
              .scale = Facing(facing, 0.38f, kHeadHeight, 0.28f),
              .material = "CitySignalHousing",
              .castShadows = false});
    // The housing's front is at 0.29, so discs centred at 0.3 stand out of it instead of being
    // buried.
    const glm::vec2 lampAt = over + facing * 0.3f;
    const glm::vec3 disc = {0.24f, 0.025f, 0.24f};
    LampIds ids{id + "-r", id + "-y", id + "-g"};
    AddLamp(ids.red, "Red Lamp", {lampAt.x, headY + kLampPitch, lampAt.y}, facing, disc, true);
    AddLamp(ids.yellow, "Yellow Lamp", {lampAt.x, headY, lampAt.y}, facing, disc, true);
    AddLamp(ids.green, "Green Lamp", {lampAt.x, headY - kLampPitch, lampAt.y}, facing, disc, true);
    return ids;
}

// Adds no pole of its own: the head sits 0.25 in front of `base`, where AddMast must have put one.
WalkLampIds SignalPoles::AddWalkHead(const std::string& id, glm::vec2 base, glm::vec2 facing) {
    constexpr float kY = kPavement + 2.7f;
    const glm::vec2 at = base + facing * 0.25f;
    AddPiece({.name = "Walk Head",
              .centre = {at.x, kY, at.y},
              .scale = Facing(facing, 0.34f, 0.68f, 0.2f),
              .material = "CitySignalHousing",
              .castShadows = false});
    const glm::vec2 face = at + facing * 0.11f;
    const glm::vec3 square = Facing(facing, 0.26f, 0.26f, 0.02f);
    // The suffixes differ from the mast's, so a mast and its walk head can share one `id` without
    // their lamps clashing.
    WalkLampIds ids{id + "-wr", id + "-wg"};
    AddLamp(ids.red, "Walk Red Lamp", {face.x, kY + 0.16f, face.y}, facing, square, false);
    AddLamp(ids.green, "Walk Green Lamp", {face.x, kY - 0.16f, face.y}, facing, square, false);
    return ids;
}

}  // namespace game::citygen
