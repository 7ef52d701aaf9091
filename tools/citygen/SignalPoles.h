// The traffic-light hardware at a corner: a mast with its arm over the lane, the three-lamp head
// facing the oncoming traffic and, at a light group, a pedestrian head facing across the
// crossing. Every piece is static so the poles of a district batch into a few draws.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "PrefabObjects.h"

namespace game::citygen {

// The ids of one head's lamps, as the light controllers list them.
struct LampIds {
    std::string red;
    std::string yellow;
    std::string green;
};

struct WalkLampIds {
    std::string red;
    std::string green;
};

class SignalPoles {
public:
    static constexpr float kFromKerb = 0.7f;
    static constexpr float kMastHeight = 6.2f;

    // Pieces go into `children`, placed relative to `origin` (the junction's object).
    SignalPoles(Json& children, glm::vec2 origin) : children_(children), origin_(origin) {}

    // A mast at `base` whose arm reaches to `over` (the lane's middle), with the head there
    // facing `facing`. Lamp ids start with `id`.
    LampIds AddMast(const std::string& id, glm::vec2 base, glm::vec2 over, glm::vec2 facing);
    // A pedestrian head on the mast at `base`, its lamps facing `facing`.
    WalkLampIds AddWalkHead(const std::string& id, glm::vec2 base, glm::vec2 facing);

private:
    void AddPiece(const Solid& solid);
    void AddLamp(const std::string& id, std::string_view name, glm::vec3 centre, glm::vec2 facing,
                 glm::vec3 size, bool round);

    Json& children_;
    glm::vec2 origin_;
};

}  // namespace game::citygen
