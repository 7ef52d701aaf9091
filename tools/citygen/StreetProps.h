// The furniture of a block's pavements and parks: lamps, bins, benches, bus shelters, street-name
// signs, fences and hedges. All static, sharing a handful of materials so they batch.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "CityBlock.h"
#include "CityRandom.h"
#include "GroundRect.h"

namespace game::citygen {

// A bus shelter on an avenue's pavement: its middle and the way to the street from it.
struct ShelterSpot {
    glm::vec2 at{0.0f};
    glm::vec2 road{0.0f};
};

class StreetProps {
public:
    static constexpr float kLampSpacing = 36.0f;
    static constexpr float kLightRange = 12.0f;
    // A truck turning the corner runs its trailer's inner wheels over the pavement's corner:
    // nothing solid stands within this of it, on either axis.
    static constexpr float kCornerClear = 2.6f;
    static constexpr float kSignFromCorner = 2.9f;

    // Nothing is put within a few metres of `keepAway` (the job stops' kerbs) or on `keepClear`.
    StreetProps(CityBlock& block, CityRandom& detail, const std::vector<glm::vec2>& keepAway,
                const std::vector<GroundRect>& keepClear);

    // Lamps and bins along one side of the kerb, from `a` to `b`; `road` points at the street.
    // Avenue sides also get a bus shelter. With `lightAtCorner` the lamp nearest `a` casts a
    // real light on the junction; the others only glow, since the renderer lights a surface by
    // the few lights nearest the camera and a light between junctions shows little.
    void AddKerbSide(glm::vec2 a, glm::vec2 b, glm::vec2 road, bool avenue, bool lightAtCorner);
    // A post at a junction's corner naming both streets, each blade along its street.
    void AddStreetSign(glm::vec2 at, glm::vec2 inward, const std::string& avenue,
                       const std::string& street);
    // A railing on a plinth round `land`, open in the middle of each side for a gate.
    void AddFence(const GroundRect& land);
    // Hedges round a park's lawn, open in the middle of each side, benches inside them.
    void AddParkEdge(const GroundRect& lawn, float ground);

    // The shelters laid so far, in city coordinates: the bus stops of the traffic.
    const std::vector<ShelterSpot>& Shelters() const { return shelters_; }

private:
    bool Clear(glm::vec2 at, float margin) const;
    void AddLamp(glm::vec2 at, glm::vec2 road, bool lit);
    void AddBin(glm::vec2 at);
    void AddBench(glm::vec2 at, glm::vec2 facing, float ground);
    void AddShelter(glm::vec2 at, glm::vec2 road);
    void AddBox(std::string_view name, glm::vec2 at, float bottom, glm::vec3 size,
                std::string_view material, bool collider = false);
    // The pieces of the line from `a` to `b` (axis-aligned) off the kept-clear ground.
    std::vector<std::pair<glm::vec2, glm::vec2>> ClearRuns(glm::vec2 a, glm::vec2 b) const;
    // The sides of a rectangle, corner to corner, going round it.
    static std::array<std::pair<glm::vec2, glm::vec2>, 4> Sides(const GroundRect& r);
    // The clear runs of a side, a metre long at least, with a gate of `gate` metres left open
    // in its middle.
    std::vector<std::pair<glm::vec2, glm::vec2>> GatedRuns(glm::vec2 a, glm::vec2 b,
                                                           float gate) const;

    CityBlock& block_;
    CityRandom& detail_;
    const std::vector<glm::vec2>& keepAway_;
    const std::vector<GroundRect>& keepClear_;
    std::vector<ShelterSpot> shelters_;
};

}  // namespace game::citygen
