// Lays the pavement furniture in city coordinates; the block keeps it in its own frame.
#include "StreetProps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "CityMeshes.h"
#include "CityScenery.h"
#include "StreetNames.h"

namespace game::citygen {
namespace {

// Lays a block's pavement and park pieces as boxes and poles handed to the CityBlock. Positions
// are flat (x, z) points until At gives them a height, and directions are axis-aligned unit
// vectors, which Along turns into box sizes. Kerb furniture and park benches ask Clear about a
// single point and are dropped if it fails, while fences and hedges are lines that GatedRuns and
// ClearRuns cut into pieces. Shelters that get built are also recorded in shelters_, so the list
// is complete once the last AddKerbSide call has returned.
constexpr float kPavement = CityScenery::kPavementTop;
// Measured to a piece's anchor point, not its edge; a point exactly this far away passes.
constexpr float kKeepAway = 8.0f;
constexpr float kLampHeight = 7.0f;
constexpr float kArm = 1.6f;

glm::vec3 At(glm::vec2 p, float y) { return {p.x, y, p.y}; }

// A box's size with `length` along `dir` (x or z), `width` across it.
glm::vec3 Along(glm::vec2 dir, float length, float height, float width) {
    // The sign of `dir` doesn't matter: (-1, 0) with length 4.2, height 2.5 and width 0.06 gives
    // (4.2, 2.5, 0.06), and (0, 1) gives (0.06, 2.5, 4.2).
    return std::abs(dir.x) > std::abs(dir.y) ? glm::vec3(length, height, width)
                                             : glm::vec3(width, height, length);
}

// A quarter turn, (1, 0) to (0, 1) and (0, 1) to (-1, 0). With the corner order of Sides this
// points into the rectangle, which AddParkEdge relies on for its benches.
glm::vec2 Across(glm::vec2 dir) { return {-dir.y, dir.x}; }

}  // namespace

// The block, the random stream and both lists are held by reference, so they must outlive this
// object.
StreetProps::StreetProps(CityBlock& block, CityRandom& detail,
                         const std::vector<glm::vec2>& keepAway,
                         const std::vector<GroundRect>& keepClear)
    : block_(block), detail_(detail), keepAway_(keepAway), keepClear_(keepClear) {}

// `margin` widens the kept-clear rectangles only; the keep-away points have their fixed radius.
// With both lists empty every point is clear.
bool StreetProps::Clear(glm::vec2 at, float margin) const {
    for (glm::vec2 p : keepAway_) {
        if (glm::length(p - at) < kKeepAway) return false;
    }
    for (const GroundRect& hole : keepClear_) {
        if (hole.Grown(margin).Contains(at)) return false;
    }
    return true;
}

// `bottom` is the height of the lower face. A box is scaled by its full height, whereas the pole
// pieces in this file pass half of theirs as the y scale.
void StreetProps::AddBox(std::string_view name, glm::vec2 at, float bottom, glm::vec3 size,
                         std::string_view material, bool collider) {
    block_.Add({.name = name,
                .centre = At(at, bottom + size.y * 0.5f),
                .scale = size,
                .material = material,
                .collider = collider});
}

void StreetProps::AddKerbSide(glm::vec2 a, glm::vec2 b, glm::vec2 road, bool avenue,
                              bool lightAtCorner) {
    constexpr float kFromCorner = 9.0f;
    constexpr float kFromKerb = 0.5f;
    const float length = glm::length(b - a);
    // A side under 18 m gets nothing. This also keeps a zero length away from the division below.
    if (length < 2.0f * kFromCorner) return;
    const glm::vec2 dir = (b - a) / length;
    const glm::vec2 inward = -road;
    // Truncating the count stretches the gaps instead of squeezing in another lamp. A 100 m side
    // has 82 m to fill, so 2 gaps of 41 m and lamps at 9, 50 and 91 m; a 40 m side falls back to
    // one gap of 22 m.
    const int count = std::max(1, static_cast<int>((length - 2.0f * kFromCorner) / kLampSpacing));
    const float step = (length - 2.0f * kFromCorner) / static_cast<float>(count);
    for (int i = 0; i <= count; ++i) {
        const glm::vec2 at =
            a + dir * (kFromCorner + step * static_cast<float>(i)) + inward * kFromKerb;
        // A blocked lamp is skipped, not moved, and its bin goes with it. If it is the first one,
        // the side has no real light, since the role doesn't pass to the next lamp.
        if (!Clear(at, 2.0f)) continue;
        AddLamp(at, road, lightAtCorner && i == 0);
        if (i % 2 == 1) {
            const glm::vec2 bin = at + dir * 1.4f;
            if (Clear(bin, 2.0f)) AddBin(bin);
        }
    }
    if (!avenue) return;
    // Half a step past the middle: on the 100 m side a lamp stands at 50 m, so the shelter lands
    // at 70.5 m, between the lamps at 50 and 91.
    const glm::vec2 stop = (a + b) * 0.5f + dir * (step * 0.5f) + inward * 1.6f;
    if (Clear(stop, 4.0f)) AddShelter(stop, road);
}

void StreetProps::AddLamp(glm::vec2 at, glm::vec2 road, bool lit) {
    block_.Add({.name = "Lamp Post",
                .mesh = CityMeshes::kPole,
                .centre = At(at, kPavement + kLampHeight * 0.5f),
                .scale = {0.18f, kLampHeight * 0.5f, 0.18f},
                .material = "CitySteelGrey",
                .collider = true});
    // The underside of the head is 0.2 below this, and the glow and the light hang from the same
    // height.
    const float top = kPavement + kLampHeight;
    // The arm and the lamp under its end are one box, lit from below at night.
    const glm::vec2 head = at + road * (kArm * 0.5f + 0.1f);
    // The box is 1.8 long and centred 0.9 out, so it starts at the post's axis and ends just past
    // the arm's reach.
    const glm::vec3 headSize = Along(road, kArm + 0.2f, 0.16f, 0.34f);
    AddBox("Lamp Head", head, top - 0.2f, headSize, "CityLampGlass");
    // Slightly wider than the head and reaching 3 cm below its underside, so the glowing face
    // isn't hidden inside the box.
    block_.AddNight({.name = "Lamp Glow",
                     .centre = At(at + road * (kArm * 0.75f + 0.1f), top - 0.21f),
                     .scale = Along(road, kArm * 0.5f, 0.04f, 0.36f),
                     .material = "CityLampGlow"});
    if (!lit) return;
    Json light = prefab::PrefabObject::Named("Lamp Light");
    // Objects added as JSON need the block's own frame, hence Local here, while the pieces passed
    // to Add stay in city coordinates.
    light["transform"] = prefab::PrefabObject::Transform(
        kCityNumbers, block_.Local(At(at + road * kArm, top - 0.6f)));
    light["components"] = Json::array(
        {{{"type", "Light"},
          {"fields",
           {{"type", 1},
            {"color", {1.0, 0.82, 0.55, 1.0}},
            {"intensity", 1.4},
            {"range", kLightRange}}}},
         {{"type", "LensFlare"},
          {"fields", {{"brightness", 0.6}, {"color", {1.0, 0.85, 0.6, 1.0}}, {"size", 0.08}}}},
         {{"type", "LensFlareController"}}});
    block_.AddObject(std::move(light), true);
}

void StreetProps::AddBin(glm::vec2 at) {
    block_.Add({.name = "Bin",
                .mesh = CityMeshes::kPole,
                .centre = At(at, kPavement + 0.45f),
                .scale = {0.55f, 0.45f, 0.55f},
                .material = "CityBin",
                .collider = true});
}

// `facing` is the way a sitter looks, so the long side runs across it. The ground height is a
// parameter because shelters stand on the pavement and park benches on the lawn.
void StreetProps::AddBench(glm::vec2 at, glm::vec2 facing, float ground) {
    const glm::vec2 along = Across(facing);
    // No collider: a truck on the grass or in a shelter has met something else first.
    AddBox("Bench Seat", at, ground, Along(along, 1.8f, 0.45f, 0.5f), "CityBench");
    AddBox("Bench Back", at - facing * 0.24f, ground + 0.45f, Along(along, 1.8f, 0.45f, 0.06f),
           "CityBench");
}

void StreetProps::AddShelter(glm::vec2 at, glm::vec2 road) {
    constexpr float kLength = 4.2f;
    constexpr float kDepth = 1.5f;
    constexpr float kHeight = 2.5f;
    const glm::vec2 along = Across(road);
    // `at` is the middle of the floor area, so the back pane stands half the depth away from the
    // street. It is the one pane with a collider.
    const glm::vec2 back = at - road * (kDepth * 0.5f);
    AddBox("Shelter Back", back, kPavement, Along(along, kLength, kHeight, 0.06f),
           "CityShelterGlass", true);
    for (float side : {-1.0f, 1.0f}) {
        AddBox("Shelter Side", at + along * (side * kLength * 0.5f), kPavement,
               Along(along, 0.06f, kHeight, kDepth), "CityShelterGlass");
    }
    AddBox("Shelter Roof", at, kPavement + kHeight,
           Along(along, kLength + 0.3f, 0.12f, kDepth + 0.3f), "CitySteelGrey");
    // The seat's centre ends up 0.3 behind the shelter's middle, leaving its backrest about 0.2 in
    // front of the glass.
    AddBench(back + road * 0.45f, road, kPavement);
    // The stop's sign at the kerb ahead of the shelter, its face to the oncoming buses.
    constexpr float kPost = 2.9f;
    const glm::vec2 post = at + along * (kLength * 0.5f + 1.2f) + road * 0.9f;
    block_.Add({.name = "Bus Stop Post",
                .mesh = CityMeshes::kPole,
                .centre = At(post, kPavement + kPost * 0.5f),
                .scale = {0.08f, kPost * 0.5f, 0.08f},
                .material = "CitySteelGrey",
                .collider = true});
    // Centred 0.3 below the top of the post and 0.6 high, so the upper edges are level.
    block_.Add({.name = "Bus Stop Sign",
                .centre = At(post, kPavement + kPost - 0.3f),
                .scale = Along(road, 0.6f, 0.6f, 0.04f),
                .material = "CityStreetSign",
                .texture = "Textures/Signs/BusStop",
                .castShadows = false});
    // Reached only for shelters that passed Clear, so traffic gets no stop where nothing was
    // built.
    shelters_.push_back({at, road});
}

// `inward` needs a non-zero part on both axes, since each blade takes its direction from one of
// them. The position is used as given, without asking Clear.
void StreetProps::AddStreetSign(glm::vec2 at, glm::vec2 inward, const std::string& avenue,
                                const std::string& street) {
    constexpr float kPost = 3.3f;
    block_.Add({.name = "Street Sign Post",
                .mesh = CityMeshes::kPole,
                .centre = At(at, kPavement + kPost * 0.5f),
                .scale = {0.09f, kPost * 0.5f, 0.09f},
                .material = "CitySteelGrey",
                .collider = true});
    // The avenue runs along z, the street along x: each blade hangs over the pavement of its own.
    const std::string avenueFace = StreetNames::SignTexture(avenue);
    const std::string streetFace = StreetNames::SignTexture(street);
    // The blades refer to the two face strings, which therefore have to be named locals that live
    // until the loop ends. The heights differ by 0.3 for blades 0.25 high, so they don't touch at
    // the post.
    const struct {
        glm::vec2 dir;
        float height;
        const std::string& face;
    } blades[] = {{{0.0f, inward.y}, kPost - 0.2f, avenueFace},
                  {{inward.x, 0.0f}, kPost - 0.5f, streetFace}};
    for (const auto& blade : blades) {
        block_.Add({.name = "Street Sign",
                    .centre = At(at + blade.dir * 0.55f, kPavement + blade.height),
                    .scale = Along(blade.dir, 1.0f, 0.25f, 0.03f),
                    .material = "CityStreetSign",
                    .texture = blade.face,
                    .castShadows = false});
    }
}

std::vector<std::pair<glm::vec2, glm::vec2>> StreetProps::ClearRuns(glm::vec2 a,
                                                                    glm::vec2 b) const {
    // Starts with the whole line and lets each hole cut what the earlier ones left. The result may
    // be empty.
    std::vector<std::pair<glm::vec2, glm::vec2>> runs{{a, b}};
    for (const GroundRect& hole : keepClear_) {
        const GroundRect h = hole.Grown(2.0f);
        std::vector<std::pair<glm::vec2, glm::vec2>> cut;
        for (auto [p, q] : runs) {
            // The line has no width, so it is padded into a thin rectangle for the overlap test.
            const GroundRect line{glm::min(p, q) - 0.01f, glm::max(p, q) + 0.01f};
            if (!line.Overlaps(h)) {
                cut.push_back({p, q});
                continue;
            }
            // Cut pieces are rebuilt from the low end to the high end, whatever the direction from
            // `a` to `b`; callers must not rely on the order of a run's ends.
            const glm::vec2 lo = glm::min(p, q), hi = glm::max(p, q);
            const bool alongX = hi.x - lo.x > hi.y - lo.y;
            const float from = alongX ? lo.x : lo.y, to = alongX ? hi.x : hi.y;
            const float holeFrom = alongX ? h.min.x : h.min.y, holeTo = alongX ? h.max.x : h.max.y;
            const auto point = [&](float s) {
                return alongX ? glm::vec2(s, lo.y) : glm::vec2(lo.x, s);
            };
            // A line from x = 0 to 100 with a hole at 40 to 50, grown to 38 to 52, leaves 0 to 38
            // and 52 to 100. A hole past one end leaves one piece, past both ends none.
            if (holeFrom > from) cut.push_back({point(from), point(holeFrom)});
            if (holeTo < to) cut.push_back({point(holeTo), point(to)});
        }
        runs = std::move(cut);
    }
    return runs;
}

std::array<std::pair<glm::vec2, glm::vec2>, 4> StreetProps::Sides(const GroundRect& r) {
    // This order keeps the interior on the side that Across points to; reversing it would turn the
    // park benches outwards.
    const glm::vec2 corners[] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    std::array<std::pair<glm::vec2, glm::vec2>, 4> sides;
    for (int i = 0; i < 4; ++i) sides[i] = {corners[i], corners[(i + 1) % 4]};
    return sides;
}

std::vector<std::pair<glm::vec2, glm::vec2>> StreetProps::GatedRuns(glm::vec2 a, glm::vec2 b,
                                                                    float gate) const {
    // The side must be longer than the gate for both halves to lie on it: 20 m with a gate of 10
    // leaves 0 to 5 and 15 to 20.
    const glm::vec2 mid = (a + b) * 0.5f;
    const glm::vec2 dir = glm::normalize(b - a);
    std::vector<std::pair<glm::vec2, glm::vec2>> runs;
    for (auto [from, to] :
         {std::pair{a, mid - dir * (gate * 0.5f)}, std::pair{mid + dir * (gate * 0.5f), b}}) {
        for (auto [p, q] : ClearRuns(from, to)) {
            // The test comes after the cutting, so slivers left beside a hole are dropped too.
            if (glm::length(q - p) >= 1.0f) runs.emplace_back(p, q);
        }
    }
    return runs;
}

void StreetProps::AddFence(const GroundRect& land) {
    constexpr float kGate = 10.0f;
    // Posts far apart: the two rails read as the fence, and every post is a piece to draw.
    constexpr float kPostStep = 25.0f;
    // Drawn in by 0.3 so the plinth, 0.25 wide, stays within the land.
    for (const auto& [a, b] : Sides(land.Grown(-0.3f))) {
        const glm::vec2 dir = glm::normalize(b - a);
        for (auto [p, q] : GatedRuns(a, b, kGate)) {
            const float length = glm::length(q - p);
            const glm::vec2 c = (p + q) * 0.5f;
            // The plinth alone stops vehicles; rails and posts have no collider.
            AddBox("Fence Plinth", c, 0.0f, Along(dir, length, 0.45f, 0.25f), "CityConcrete", true);
            for (float y : {1.1f, 1.9f}) {
                AddBox("Fence Rail", c, y, Along(dir, length, 0.06f, 0.05f), "CitySteelGrey");
            }
            // Counts gaps, not posts, and is at least 1, so the division below is sound. A 60 m
            // run gets 3 gaps of 20 m and 4 posts.
            const int posts = static_cast<int>(length / kPostStep) + 1;
            for (int i = 0; i <= posts; ++i) {
                const glm::vec2 at = p + (q - p) * (static_cast<float>(i) / posts);
                AddBox("Fence Post", at, 0.45f, Along(dir, 0.08f, 1.55f, 0.08f), "CitySteelGrey");
            }
        }
    }
}

void StreetProps::AddParkEdge(const GroundRect& lawn, float ground) {
    constexpr float kGate = 8.0f;
    // A hedge is 0.9 wide, so drawing its line in by 0.6 leaves 0.15 of lawn outside it.
    for (const auto& [a, b] : Sides(lawn.Grown(-0.6f))) {
        const glm::vec2 mid = (a + b) * 0.5f;
        const glm::vec2 dir = glm::normalize(b - a);
        for (auto [p, q] : GatedRuns(a, b, kGate)) {
            AddBox("Hedge", (p + q) * 0.5f, ground, Along(dir, glm::length(q - p), 1.1f, 0.9f),
                   "CityHedge", true);
        }
        // A bench each side of the way in, facing into the park.
        const glm::vec2 inward = Across(dir);
        for (float s : {-1.0f, 1.0f}) {
            const glm::vec2 at = mid + dir * (s * (kGate * 0.5f + 2.0f)) + inward * 1.6f;
            // Clear comes first, so a blocked bench uses up no random draw. Swapping the two tests
            // would change the later draws from this stream.
            if (Clear(at, 2.0f) && detail_.Chance(0.7f)) AddBench(at, inward, ground);
        }
    }
}

}  // namespace game::citygen
