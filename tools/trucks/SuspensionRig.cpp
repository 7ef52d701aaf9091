// Suspension parts and their behaviours. The truck's frame: x right, y up, z forward.
#include "SuspensionRig.h"

#include <cmath>

namespace game {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegrees = 180.0f / kPi;
const Colour kSteel{0.16f, 0.16f, 0.17f};
const Colour kShockBody{0.95f, 0.72f, 0.1f};
const Json kChrome = "TruckBrightMetal";

// Across the truck: the leaf springs under the rails, the shocks just inside them.
constexpr float kLeafX = 0.45f;
constexpr float kShockX = 0.3f;
// Along it: half a leaf spring, short enough for tandem axles 1.4 m apart.
constexpr float kHalfLeaf = 0.6f;
constexpr float kShackle = 0.12f;
// The leaf's middle sits on the axle beam, and at rest its eyes a little above that.
constexpr float kBeamTop = 0.06f;
constexpr float kLeafPad = 0.09f;
constexpr float kRestArch = 0.06f;
// Keys of the leaf spring's clip, over the travel from full extension to full compression.
constexpr int kClipKeys = 11;
// Degrees of cabin wheel per degree of road wheel at full lock.
constexpr float kSteeringRatio = 15.0f;

std::string SideName(int axle, float side) {
    return std::to_string(axle + 1) + (side < 0 ? "l" : "r");
}

Json Ref(const std::string& id) { return {{"ref", id}}; }

Json Key(float time, Vec value) {
    return {{"time", PrefabParts::Round(time)}, {"value", PrefabParts::Array(value)}};
}

struct Plane {
    float z, y;
};

float Length(Plane a, Plane b) { return std::hypot(a.z - b.z, a.y - b.y); }

}  // namespace

SuspensionRig::SuspensionRig(const TruckModel& model, const TruckLayout& layout)
    : model_(model), layout_(layout) {}

Json SuspensionRig::VisibleWheel(const std::string& wheelId, Vec restCentre) {
    Json wheel = PrefabParts::WithId(wheelId + "-visual",
                                     PrefabParts::Group("Visible", "Truck", restCentre));
    wheel["components"] = Json::array(
        {{{"type", "TruckWheelPose"},
          {"fields", {{"wheelCollider", {{"ref", wheelId}, {"component", "WheelCollider"}}}}}}});
    return wheel;
}

Json SuspensionRig::CabinWheelTurner() const {
    const float lock = model_.steeredAxles > 1 ? 30.0f : 35.0f;
    constexpr float kFullInput = 0.5f;  // the player's full steering, as the behaviour takes it
    constexpr float kDegreesFactor = 0.035f;
    const float speed = lock * kSteeringRatio / (kFullInput * kDegreesFactor);
    return {{"type", "SteeringWheelTruck"},
            {"fields",
             {{"steeringWheel", Ref("steering-wheel")},
              {"steeringSpeed", PrefabParts::Round(speed)},
              {"rotatioAxisZ", true},
              {"bufferSize", 20}}}};
}

Json SuspensionRig::Suspension() const {
    Json group = PrefabParts::Group("Suspension", "Truck");
    const float top = layout_.frameTop;
    for (int a = 0; a < static_cast<int>(model_.axles.size()); ++a) {
        // The shocks hang from a crossmember between the rails.
        PrefabParts::AddChild(
            group,
            PrefabParts::Part("Crossmember", "Truck", "Cube", {0, top - 0.15f, layout_.AxleZ(a)},
                              {0.8f, 0.1f, 0.12f}, PrefabParts::Paint(kSteel)));
        for (float side : {-1.0f, 1.0f}) PrefabParts::AddChild(group, AxleSide(a, side));
    }
    return group;
}

// In the order the behaviours must run: the axle half follows its wheel, the shock reads the
// axle, the pivot follows the wheel and the spring reads the pivot.
Json SuspensionRig::AxleSide(int axle, float side) const {
    const std::string name = SideName(axle, side);
    Json group = PrefabParts::Group("Axle" + name, "Truck");
    const std::string half = "axle-" + name;
    const std::string pivot = "pivot-" + name;
    PrefabParts::AddChild(group, AxleHalf(axle, side, half));
    PrefabParts::AddChild(group, Shock(axle, side, half + "-shaft"));
    PrefabParts::AddChild(group, Pivot(axle, side, pivot));
    PrefabParts::AddChild(group, LeafSpring(axle, side, pivot));
    return group;
}

Json SuspensionRig::AxleHalf(int axle, float side, const std::string& id) const {
    const float r = model_.wheelRadius;
    const bool driven = !layout_.Steered(axle);
    const std::string wheel = "wheel-" + SideName(axle, side);
    Json half = PrefabParts::WithId(
        id, PrefabParts::Group("AxleHalf", "Truck", {side * kLeafX, r, layout_.AxleZ(axle)}));
    half["components"] =
        Json::array({{{"type", "SimpleAxisController"},
                      {"fields", {{"target", Ref(wheel + "-visual")}, {"followY", true}}}}});
    const Json steel = PrefabParts::Paint(kSteel);
    // From the truck's middle out to the wheel's hub.
    const float hub = layout_.WheelX(axle) - layout_.TyreWidth(axle) * 0.5f + 0.02f;
    const float beam = driven ? 0.14f : 0.1f;
    auto add = [&](Json part) { PrefabParts::AddChild(half, std::move(part)); };
    add(PrefabParts::Part("Beam", "Truck", "Cube", {side * (hub * 0.5f - kLeafX), 0, 0},
                          {hub, beam, beam}, steel));
    add(PrefabParts::Part("SpringSeat", "Truck", "Cube", {0, kBeamTop + 0.03f, 0},
                          {0.14f, 0.08f, 0.18f}, steel));
    for (float along : {-0.07f, 0.07f}) {
        add(PrefabParts::Part("UBolt", "Truck", "Cylinder", {0, kBeamTop + 0.04f, along},
                              {0.025f, 0.26f, 0.025f}, kChrome));
    }
    if (driven && side < 0) {
        add(PrefabParts::Part("Differential", "Truck", "Sphere", {kLeafX, 0.02f, -0.04f},
                              {0.34f, 0.28f, 0.3f}, steel));
    }
    Json shaft = PrefabParts::WithId(
        id + "-shaft",
        PrefabParts::Group("ShockEye", "Truck", {side * (kShockX - kLeafX), kBeamTop, 0}));
    PrefabParts::AddChild(shaft, PrefabParts::Part("Bracket", "Truck", "Cube", {0, 0.02f, 0},
                                                   {0.08f, 0.05f, 0.1f}, steel));
    add(std::move(shaft));
    return half;
}

Json SuspensionRig::Shock(int axle, float side, const std::string& shaftId) const {
    const float r = model_.wheelRadius;
    const float topY = layout_.frameTop - 0.2f;
    const float length = topY - (r + kBeamTop);
    // Local z points down to the axle: the shock stretches along it.
    Json shock = PrefabParts::Group("Shock", "Truck", {side * kShockX, topY, layout_.AxleZ(axle)},
                                    {90, 0, 0});
    // Its length at scale 1 is its length at rest, so it always spans mount to axle.
    shock["components"] = Json::array({{{"type", "SuspensionController"},
                                        {"fields",
                                         {{"suspensionSize", PrefabParts::Round(length)},
                                          {"initialDistance", PrefabParts::Round(length)},
                                          {"referenceShaft", Ref(shaftId)}}}}});
    const float bodyLength = length * 0.6f;
    PrefabParts::AddChild(
        shock, PrefabParts::Part("Body", "Truck", "Cylinder", {0, 0, bodyLength * 0.5f},
                                 {0.085f, bodyLength, 0.085f}, PrefabParts::Paint(kShockBody),
                                 {90, 0, 0}));
    PrefabParts::AddChild(shock,
                          PrefabParts::Part("Rod", "Truck", "Cylinder", {0, 0, length * 0.75f},
                                            {0.035f, length * 0.5f, 0.035f}, kChrome, {90, 0, 0}));
    return shock;
}

Json SuspensionRig::Pivot(int axle, float side, const std::string& id) const {
    // The frame's z points down, so the pivot's local z falls as the axle rises.
    Json frame = PrefabParts::Group("PivotFrame", "Truck", {side * kLeafX, 0, layout_.AxleZ(axle)},
                                    {90, 0, 0});
    Json pivot =
        PrefabParts::WithId(id, PrefabParts::Group("Pivot", "Truck", {0, 0, -model_.wheelRadius}));
    pivot["components"] = Json::array(
        {{{"type", "SimpleAxisController"},
          {"fields",
           {{"target", Ref("wheel-" + SideName(axle, side) + "-visual")}, {"followY", true}}}}});
    PrefabParts::AddChild(frame, std::move(pivot));
    return frame;
}

Json SuspensionRig::LeafSpring(int axle, float side, const std::string& pivotId) const {
    const float travel = TruckLayout::kSuspensionTravel;
    const float axleZ = layout_.AxleZ(axle);
    const float railBottom = layout_.frameTop - 0.3f;
    // The leaf's middle at a share of the travel, 0 hanging, 1 fully compressed.
    const float hangingWheel = layout_.wheelMountY - travel;
    auto middleY = [&](float compression) {
        return hangingWheel + travel * compression + kLeafPad;
    };
    const float eyeY = middleY(TruckLayout::kRestCompression) + kRestArch;
    const Plane eye{axleZ + kHalfLeaf, eyeY};
    auto middle = [&](float compression) {
        const float drop = eyeY - middleY(compression);
        return Plane{eye.z - std::sqrt(kHalfLeaf * kHalfLeaf - drop * drop), middleY(compression)};
    };
    // The shackle's pin, placed so it hangs straight down with the spring at rest.
    const Plane rest = middle(TruckLayout::kRestCompression);
    const float restLowY = eyeY + 0.1f - kShackle;
    const Plane pin{
        rest.z - std::sqrt(kHalfLeaf * kHalfLeaf - (restLowY - rest.y) * (restLowY - rest.y)),
        eyeY + 0.1f};
    auto shackleEnd = [&](float swing) {
        return Plane{pin.z + kShackle * std::sin(swing), pin.y - kShackle * std::cos(swing)};
    };

    Json spring = PrefabParts::Group("LeafSpring", "Truck", {side * kLeafX, 0, 0});
    const std::string id = "leaf-spring-" + SideName(axle, side);
    spring = PrefabParts::WithId(id, spring);
    Json front = Json::array(), shackle = Json::array(), rearAt = Json::array(),
         rearTurn = Json::array();
    for (int k = 0; k < kClipKeys; ++k) {
        const float c = static_cast<float>(k) / static_cast<float>(kClipKeys - 1);
        const Plane m = middle(c);
        front.push_back(Key(c, {std::asin((m.y - eye.y) / kHalfLeaf) * kDegrees, 0, 0}));
        // The swing that puts the shackle's end half a leaf from the middle: the span shrinks
        // as the swing grows, within a quarter turn either way.
        float low = -kPi / 2, high = kPi / 2;
        for (int i = 0; i < 40; ++i) {
            const float mid = (low + high) * 0.5f;
            (Length(shackleEnd(mid), m) > kHalfLeaf ? low : high) = mid;
        }
        const Plane end = shackleEnd(low);
        shackle.push_back(Key(c, {-low * kDegrees, 0, 0}));
        rearAt.push_back(Key(c, {0, end.y, end.z}));
        rearTurn.push_back(Key(c, {std::atan2(-(m.y - end.y), m.z - end.z) * kDegrees, 0, 0}));
    }
    Json clip = {
        {"name", "ArmatureAction"},
        {"length", 1},
        {"curves",
         Json::array({{{"path", "FrontLeaf"}, {"property", "rotation"}, {"keys", front}},
                      {{"path", "Shackle"}, {"property", "rotation"}, {"keys", shackle}},
                      {{"path", "RearLeaf"}, {"property", "position"}, {"keys", rearAt}},
                      {{"path", "RearLeaf"}, {"property", "rotation"}, {"keys", rearTurn}}})}};
    spring["components"] =
        Json::array({{{"type", "Animation"}, {"fields", {{"clips", Json::array({clip})}}}},
                     {{"type", "SuspensionAnimationController"},
                      {"fields",
                       {{"animationSuspension", {{"ref", id}, {"component", "Animation"}}},
                        {"pivot", Ref(pivotId)},
                        {"pivotStartPosition", PrefabParts::Array({0, 0, -hangingWheel})},
                        {"pivotEndPosition", PrefabParts::Array({0, 0, -(hangingWheel + travel)})},
                        {"suspensionTravel", PrefabParts::Round(travel)}}}}});

    const Json steel = PrefabParts::Paint(kSteel);
    const Vec leaf{0.08f, 0.07f, kHalfLeaf};
    auto add = [&](Json part) { PrefabParts::AddChild(spring, std::move(part)); };
    add(PrefabParts::Part("FrontHanger", "Truck", "Cube", {0, (railBottom + eye.y) * 0.5f, eye.z},
                          {0.1f, railBottom - eye.y + 0.06f, 0.09f}, steel));
    add(PrefabParts::Part("RearHanger", "Truck", "Cube", {0, (railBottom + pin.y) * 0.5f, pin.z},
                          {0.1f, railBottom - pin.y + 0.06f, 0.09f}, steel));
    // The poses here are the rest's; the clip sets them from the first physics step.
    const Plane restEnd = shackleEnd(0);
    Json frontLeaf = PrefabParts::Group("FrontLeaf", "Truck", {0, eye.y, eye.z},
                                        {std::asin((rest.y - eye.y) / kHalfLeaf) * kDegrees, 0, 0});
    PrefabParts::AddChild(frontLeaf, PrefabParts::Part("Leaves", "Truck", "Cube",
                                                       {0, 0, -kHalfLeaf * 0.5f}, leaf, steel));
    add(std::move(frontLeaf));
    Json shackleGroup = PrefabParts::Group("Shackle", "Truck", {0, pin.y, pin.z});
    PrefabParts::AddChild(shackleGroup,
                          PrefabParts::Part("Link", "Truck", "Cube", {0, -kShackle * 0.5f, 0},
                                            {0.11f, kShackle + 0.03f, 0.035f}, kChrome));
    add(std::move(shackleGroup));
    Json rearLeaf = PrefabParts::Group(
        "RearLeaf", "Truck", {0, restEnd.y, restEnd.z},
        {std::atan2(-(rest.y - restEnd.y), rest.z - restEnd.z) * kDegrees, 0, 0});
    PrefabParts::AddChild(rearLeaf, PrefabParts::Part("Leaves", "Truck", "Cube",
                                                      {0, 0, kHalfLeaf * 0.5f}, leaf, steel));
    add(std::move(rearLeaf));
    return spring;
}

}  // namespace game
