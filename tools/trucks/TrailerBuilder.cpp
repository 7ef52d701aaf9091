// One trailer prefab from its model.
#include "TrailerBuilder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "TrailerBodies.h"
#include "TrailerHitch.h"

namespace game {
namespace {

// Turns a trailer model and its layout into one Json tree of groups, drawn parts, colliders and
// components. Build makes the wheels first, because they yield the ids that the component list
// refers to, then hangs each section on the root as its own group. Components point at objects by
// id, so an id given to a group and the ref naming it must stay equal. In the layout x runs
// across, y up from the road and z forward to the truck, with z = 0 at the middle of the tandem.
// BodyTop keeps cameras, body collider and corner markers at matching heights.
constexpr const char* kTrailerId = "trailer";
constexpr const char* kEyeId = "trailer-eye";
constexpr const char* kCentreId = "trailer-centre-of-mass";
constexpr const char* kJockeyId = "jockey-wheel";
// Turns the mass carried by a wheel into newtons, so the spring rate comes out in newtons per
// metre.
constexpr float kGravity = 9.81f;
// Fraction of critical damping. Below 1 the suspension settles quickly with a small overshoot; at
// 1 or more it would creep back without any.
constexpr float kDampingShare = 0.6f;

const Colour kFrame{0.1f, 0.1f, 0.11f};
const Colour kTailLamp{0.85f, 0.06f, 0.05f};
const Colour kIndicator{1.0f, 0.55f, 0.05f};
const Colour kReverse{0.95f, 0.95f, 0.92f};
const Colour kReflector{0.9f, 0.1f, 0.08f};
const Colour kPlate{0.96f, 0.94f, 0.55f};
// Material names, handed to Part as they are. The colours above go through Paint or Lamp first.
const Json kTyre = "TruckTyre";
const Json kRim = "TruckRim";
const Json kBright = "TruckBrightMetal";

// A straight bar from one point to another, as a box `thickness` square.
Json Bar(const std::string& name, Vec from, Vec to, float thickness, const Json& material) {
    // The box is long along its own z axis, so yaw turns that axis to the bar's heading and pitch
    // tips it. The minus on d.y makes a falling bar pitch positive: d = (0, -1, 1) gives yaw 0 and
    // pitch 45. The drawbar's brace, d = (1, 0, 0), gives yaw 90, pitch 0 and length 1.
    const Vec d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(-d.y, flat));
    return PrefabParts::Part(name, "Truck", "Cube", (from + to) * 0.5f,
                             {thickness, thickness, glm::length(d)}, material, {pitch, yaw, 0});
}

}  // namespace

float TrailerBuilder::BodyTop() const {
    return layout_.frameTop + model_.bodyHeight + (model_.body == TrailerBody::Box ? 0.05f : 0.2f);
}

Json TrailerBuilder::Build() const {
    Json visualIds = Json::array(), colliderIds = Json::array();
    // Fills both id arrays, so it has to run before Components reads them; called later, the
    // trailer would list no wheels.
    Json wheels = Wheels(visualIds, colliderIds);

    Json root;
    root["name"] = model_.name;
    root["tag"] = "Truck";
    root["layer"] = "Truck";
    root["components"] = Components(visualIds, colliderIds);
    PrefabParts::AddChild(root, Colliders());
    PrefabParts::AddChild(root, std::move(wheels));
    PrefabParts::AddChild(root, Frame());
    PrefabParts::AddChild(root, Drawbar());
    // The temporary keeps references to model_ and layout_, which outlive it, and Body returns its
    // Json by value, so nothing dangles after this statement.
    PrefabParts::AddChild(root, TrailerBodies(model_, layout_).Body());
    PrefabParts::AddChild(root, Lamps());
    PrefabParts::AddChild(root, CameraMounts());
    // The same point as the centre of the eye drawn by Drawbar. Move both together, or the
    // coupling will not sit where the eye is seen.
    PrefabParts::AddChild(
        root,
        PrefabParts::WithId(kEyeId, PrefabParts::Group("ConnectionPoint", "Truck",
                                                       {0, kTrailerEyeHeight, layout_.eyeZ})));
    // Repeats the centre of mass given to the RigidBody in Components, so the two must change
    // together.
    PrefabParts::AddChild(
        root, PrefabParts::WithId(
                  kCentreId, PrefabParts::Group("CenterOfMass", "Truck",
                                                {0, layout_.frameTop, layout_.centreOfMassZ})));
    // The root takes its id last; the Trailer component's localBody refers to it.
    return PrefabParts::WithId(kTrailerId, root);
}

// Takes the id arrays in the order Wheels filled them and wraps each id as a ref object. The
// double braces matter: with a single pair, push_back would add a two-element array instead of an
// object.
Json TrailerBuilder::Components(const Json& wheelVisuals, const Json& wheelColliders) const {
    Json wheels = Json::array(), colliders = Json::array();
    for (const Json& id : wheelVisuals) wheels.push_back({{"ref", id}});
    for (const Json& id : wheelColliders) colliders.push_back({{"ref", id}});
    Json trailer = {{"localBody", {{"ref", kTrailerId}}},
                    {"centerOfMass", {{"ref", kCentreId}}},
                    {"connectionPoint", {{"ref", kEyeId}}},
                    {"listOfWheels", wheels},
                    {"listOfWheelColliders", colliders}};
    // Written under the same condition that makes Wheels add the jockey wheel, so the ref is not
    // left without its target.
    if (model_.jockeyWheel) trailer["wheelAux"] = {{"ref", kJockeyId}};
    return Json::array({
        {{"type", "RigidBody"},
         {"fields",
          {{"mass", PrefabParts::Round(model_.massKg)},
           {"centerOfMass", PrefabParts::Array({0, layout_.frameTop, layout_.centreOfMassZ})}}}},
        // The scene sets the truck and its hitch, then activates the trailer.
        {{"type", "TrailerConnectionController"}},
        {{"type", "Trailer"}, {"fields", trailer}},
        CameraSpecs(),
    });
}

// The rig takes views 1 to 3 from a trailer: the chase view, then the left and right side. The
// chase view aims at the coupling from high enough behind that the truck shows over the trailer.
Json TrailerBuilder::CameraSpecs() const {
    // From the back of the body to the eye, so the drawbar is included.
    const float length = layout_.eyeZ - layout_.bodyBack;
    // The distance grows with the trailer. The target lies 1 m behind the eye, so length + 9
    // measured straight back from it ends 10 m behind the body. A body top of 4 gives a height of
    // 5.5.
    Json chase = {{"fieldOfView", PrefabParts::Round(55)},
                  {"distance", PrefabParts::Round(length + 9)},
                  {"height", PrefabParts::Round(BodyTop() * 0.5f + 3.5f)},
                  {"target", {{"ref", "trailer-camera-chase"}}}};
    Json list = Json::array({chase});
    // These ids, like the chase one, must match the mounts made in CameraMounts.
    for (const char* id : {"trailer-camera-left", "trailer-camera-right"}) {
        list.push_back({{"fieldOfView", PrefabParts::Round(55)}, {"target", {{"ref", id}}}});
    }
    return {{"type", "CameraSpecs"}, {"fields", {{"listOfCamerasInfo", list}}}};
}

// Makes the empty groups that CameraSpecs targets. Both side mounts stand 0.7 m out from the
// trailer's side and 1.2 m behind the body, at three quarters of its height. They pitch 8 degrees
// down and yaw 8 degrees inwards, which is why the yaw changes sign between left and right.
Json TrailerBuilder::CameraMounts() const {
    const float side = TrailerLayout::kWidth * 0.5f + 0.7f;
    const float y = BodyTop() * 0.75f;
    Json group = PrefabParts::Group("CameraMounts", "Truck");
    struct View {
        const char* id;
        Vec position;
        Vec euler;
    };
    // The side views look forward along the trailer to the truck.
    const View views[] = {
        {"trailer-camera-chase", {0, BodyTop() * 0.5f, layout_.eyeZ - 1.0f}, {}},
        {"trailer-camera-left", {-side, y, layout_.bodyBack - 1.2f}, {8, 8, 0}},
        {"trailer-camera-right", {side, y, layout_.bodyBack - 1.2f}, {8, -8, 0}},
    };
    for (const View& v : views) {
        PrefabParts::AddChild(
            group,
            PrefabParts::WithId(v.id, PrefabParts::Group(v.id, "Truck", v.position, v.euler)));
    }
    return group;
}

Json TrailerBuilder::Colliders() const {
    const TrailerLayout& t = layout_;
    const float w = TrailerLayout::kWidth;
    Json colliders = PrefabParts::Group("Colliders", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(colliders, std::move(part)); };
    // Spans the frame from bottom to top, 0.3 narrower than the trailer.
    add(PrefabParts::BoxCollider("Chassis", {0, (t.frameBottom + t.frameTop) * 0.5f, t.bodyMid},
                                 {w - 0.3f, t.frameTop - t.frameBottom, model_.bodyLength}));
    const float top = BodyTop();
    // A tank's box takes bodyHeight as its width, since the tank does not fill the trailer's full
    // width; other bodies use the full width.
    const float bodyWidth = model_.body == TrailerBody::Tank ? model_.bodyHeight : w;
    // Starts where the chassis box ends, so the two meet without a gap. With frameTop 1 and top 4
    // the centre is at 2.5 and the height is 3.
    add(PrefabParts::BoxCollider("Body", {0, (t.frameTop + top) * 0.5f, t.bodyMid},
                                 {bodyWidth, top - t.frameTop, model_.bodyLength}));
    return colliders;
}

// Builds four wheels, each a collider group and a separate drawn group, and appends their ids to
// the two arrays without clearing them, so the caller passes empty ones. Both ids are appended in
// the same pass, so equal indexes mean the same wheel: 1l, 1r, 2l, 2r.
Json TrailerBuilder::Wheels(Json& visualIds, Json& colliderIds) const {
    const TrailerLayout& t = layout_;
    const float r = TrailerLayout::kWheelRadius;
    // Two axles with two sides. The loops below and the divisor 4 in the damper must agree with
    // it.
    const float wheelsCount = 4;
    const float load = model_.massKg * TrailerLayout::kWheelShare * kGravity / wheelsCount;
    // Chosen so that the wheel's share of the weight compresses the spring to its rest position.
    // For 2000 kg on a wheel and 0.1 m of compression, 19620 N / 0.1 m gives 196200.
    const float spring =
        std::round(load / (TrailerLayout::kSuspensionTravel * TrailerLayout::kRestCompression));
    // Critical damping is 2 * sqrt(spring * mass), with the mass on one wheel. For a spring of
    // 196200 and 2000 kg, 0.6 of it rounds to 23771.
    const float damper = std::round(
        kDampingShare * 2 * std::sqrt(spring * model_.massKg * TrailerLayout::kWheelShare / 4));
    const Json collider = {
        {"type", "WheelCollider"},
        {"fields",
         {{"radius", PrefabParts::Round(r)},
          {"suspensionDistance", PrefabParts::Round(TrailerLayout::kSuspensionTravel)},
          {"spring", PrefabParts::Round(spring)},
          {"damper", PrefabParts::Round(damper)},
          {"friction", 1.2}}}};
    Json wheels = PrefabParts::Group("Wheels", "Truck");
    Json visuals = PrefabParts::Group("WheelVisuals", "Truck");
    for (int a = 0; a < 2; ++a) {
        for (float side : {-1.0f, 1.0f}) {
            const std::string suffix = std::to_string(a + 1) + (side < 0 ? "l" : "r");
            // The collider hangs at the suspension's mount height, while the drawn wheel below
            // sits at height r so that its tyre touches the road at y = 0.
            const Vec mount{side * t.wheelX, t.wheelMountY, t.axleZ[static_cast<size_t>(a)]};
            Json wheel = PrefabParts::WithId("wheel-" + suffix,
                                             PrefabParts::Group("wheel-" + suffix, "Truck", mount));
            wheel["components"] = Json::array({collider});
            PrefabParts::AddChild(wheels, std::move(wheel));
            colliderIds.push_back("wheel-" + suffix);

            // Drawn where the spring holds it at rest until the first physics step moves it.
            Json visual = PrefabParts::WithId(
                "wheel-visual-" + suffix,
                PrefabParts::Group("Wheel" + suffix, "Truck", {mount.x, r, mount.z}));
            const float tw = TrailerLayout::kTyreWidth;
            // Turning the cylinder 90 degrees about z lays its axis across the trailer, so the
            // middle size is the width and the outer two are the diameter.
            PrefabParts::AddChild(visual, PrefabParts::Part("Tyre", "Truck", "Cylinder", {},
                                                            {2 * r, tw, 2 * r}, kTyre, {0, 0, 90}));
            // Slightly wider than the tyre and shifted outwards by side, so its outer face stands
            // 0.015 proud while the inner one stays hidden inside the tyre. The hub does the same,
            // 0.035 further out.
            PrefabParts::AddChild(
                visual, PrefabParts::Part("Rim", "Truck", "Cylinder", {side * 0.01f, 0, 0},
                                          {1.25f * r, tw + 0.01f, 1.25f * r}, kRim, {0, 0, 90}));
            PrefabParts::AddChild(
                visual, PrefabParts::Part("Hub", "Truck", "Cylinder", {side * 0.03f, 0, 0},
                                          {0.4f * r, tw + 0.04f, 0.4f * r}, kBright, {0, 0, 90}));
            PrefabParts::AddChild(visuals, std::move(visual));
            visualIds.push_back("wheel-visual-" + suffix);
        }
    }
    // Its id joins neither array: the trailer reaches it through wheelAux, and it takes no part in
    // the load shared by the four road wheels.
    if (model_.jockeyWheel) PrefabParts::AddChild(wheels, JockeyWheel());
    PrefabParts::AddChild(wheels, std::move(visuals));
    return wheels;
}

Json TrailerBuilder::JockeyWheel() const {
    // Wound up on its post beside the drawbar, clear of the road while coupled.
    const TrailerLayout& t = layout_;
    // Placed by a share of the drawbar: a drawbar of 2 m puts it 0.7 m ahead of the body. The
    // tyre's centre is 0.15 lower and its radius 0.12, which leaves 0.25 m above the road.
    const Vec at{0.42f, 0.52f, t.bodyFront + model_.drawbar * 0.35f};
    Json wheel = PrefabParts::WithId(kJockeyId, PrefabParts::Group("JockeyWheel", "Truck", at));
    // Fixed values, not derived from the trailer's mass. The radius is half the 0.24 diameter of
    // the tyre drawn below, so change them together.
    wheel["components"] = Json::array({{{"type", "WheelCollider"},
                                        {"fields",
                                         {{"radius", 0.12},
                                          {"suspensionDistance", 0.1},
                                          {"spring", 60000},
                                          {"damper", 4000},
                                          {"friction", 0.3}}}}});
    const Json steel = PrefabParts::Paint(kFrame);
    auto add = [&](Json part) { PrefabParts::AddChild(wheel, std::move(part)); };
    add(PrefabParts::Part("Post", "Truck", "Cylinder", {0, 0.28f, 0}, {0.1f, 0.62f, 0.1f}, steel));
    add(PrefabParts::Part("Clamp", "Truck", "Cube", {-0.1f, 0.42f, 0}, {0.2f, 0.12f, 0.12f},
                          steel));
    add(PrefabParts::Part("Crank", "Truck", "Cube", {0.08f, 0.62f, 0}, {0.16f, 0.03f, 0.03f},
                          kBright));
    add(PrefabParts::Part("Fork", "Truck", "Cube", {0, -0.06f, 0}, {0.12f, 0.1f, 0.06f}, steel));
    add(PrefabParts::Part("Tyre", "Truck", "Cylinder", {0, -0.15f, 0}, {0.24f, 0.08f, 0.24f}, kTyre,
                          {0, 0, 90}));
    return wheel;
}

Json TrailerBuilder::Frame() const {
    const TrailerLayout& t = layout_;
    const float r = TrailerLayout::kWheelRadius;
    const Json frame = PrefabParts::Paint(kFrame);
    // Drawbar builds the same named material from the same paint; keep the two alike so that
    // stripe and drawbar match.
    const Json stripe = PrefabParts::Named("Paint01", PrefabParts::Gloss(model_.paint));
    Json body = PrefabParts::Group("Frame", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(body, std::move(part)); };
    const float railY = (t.frameBottom + t.frameTop) * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        add(PrefabParts::Part("Rail", "Truck", "Cube", {side * 0.55f, railY, t.bodyMid},
                              {0.14f, t.frameTop - t.frameBottom, model_.bodyLength}, frame));
        // Mudguards over each side's tandem, with aprons dropping at both ends.
        const float span = TrailerLayout::kAxleSpacing + 2 * r + 0.25f;
        // The tyres reach up to 2 * r, so this leaves 0.1 above them.
        const float guardY = 2 * r + 0.1f;
        const float x = side * t.wheelX;
        add(PrefabParts::Part("Mudguard", "Truck", "Cube", {x, guardY, 0},
                              {TrailerLayout::kTyreWidth + 0.08f, 0.04f, span}, frame));
        for (float end : {-1.0f, 1.0f}) {
            // The pitch follows the sign of end, so at both ends the lower edge swings away from
            // the wheels.
            add(PrefabParts::Part(
                "MudguardApron", "Truck", "Cube", {x, guardY - 0.22f, end * (span * 0.5f + 0.08f)},
                {TrailerLayout::kTyreWidth + 0.08f, 0.45f, 0.03f}, frame, {end * -25, 0, 0}));
        }
        add(PrefabParts::Part("MudguardStay", "Truck", "Cube", {side * 0.85f, guardY + 0.08f, 0},
                              {0.5f, 0.12f, 0.08f}, frame));
        // The side guard between the drawbar and the wheels, in the stripe colour.
        const float guardFront = t.bodyFront - 0.3f, guardBack = span * 0.5f + 0.3f;
        for (float y : {0.62f, 0.9f}) {
            add(PrefabParts::Part(
                "SideGuard", "Truck", "Cube",
                {side * (TrailerLayout::kWidth * 0.5f - 0.06f), y, (guardFront + guardBack) * 0.5f},
                {0.05f, 0.1f, guardFront - guardBack}, stripe));
        }
        add(PrefabParts::Part("AxleArm", "Truck", "Cube", {side * 0.55f, r + 0.1f, 0},
                              {0.12f, 0.14f, TrailerLayout::kAxleSpacing + 0.4f}, frame));
    }
    for (float z : t.axleZ) {
        // Each end stops 0.1 short of the wheel's centre, inside the tyre.
        add(PrefabParts::Part("Axle", "Truck", "Cylinder", {0, r, z},
                              {0.14f, 2 * t.wheelX - 0.2f, 0.14f}, frame, {0, 0, 90}));
    }
    // Shares of the body's length measured from its middle, evenly spaced: a 10 m body gets them
    // at -4.5, -1.5, 1.5 and 4.5.
    for (float k : {-0.45f, -0.15f, 0.15f, 0.45f}) {
        add(PrefabParts::Part("Crossmember", "Truck", "Cube",
                              {0, railY, t.bodyMid + k * model_.bodyLength},
                              {TrailerLayout::kWidth - 0.2f, 0.12f, 0.1f}, frame));
    }
    // Rear under-run bar on two legs.
    add(PrefabParts::Part("UnderrunBar", "Truck", "Cube", {0, 0.52f, t.bodyBack + 0.12f},
                          {TrailerLayout::kWidth - 0.3f, 0.14f, 0.12f}, stripe));
    for (float side : {-1.0f, 1.0f}) {
        // Each leg reaches from the bar's centre height, 0.52, up to the frame's underside, which
        // must therefore be higher. A frameBottom of 0.9 gives a leg 0.38 long.
        add(PrefabParts::Part("UnderrunLeg", "Truck", "Cube",
                              {side * 0.55f, (0.52f + t.frameBottom) * 0.5f, t.bodyBack + 0.16f},
                              {0.1f, t.frameBottom - 0.52f, 0.1f}, frame));
    }
    return body;
}

Json TrailerBuilder::Drawbar() const {
    // An A-frame from the front of the rails to the eye.
    const TrailerLayout& t = layout_;
    const Json frame = PrefabParts::Paint(kFrame);
    const Json paint = PrefabParts::Named("Paint01", PrefabParts::Gloss(model_.paint));
    Json bar = PrefabParts::Group("Drawbar", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(bar, std::move(part)); };
    const float y = kTrailerEyeHeight;
    // The arms meet 0.28 behind the eye, just inside the rear end of the shank, which runs from
    // 0.29 to 0.03 behind it. Moving one without the other opens a gap.
    const Vec apex{0, y + 0.02f, t.eyeZ - 0.28f};
    for (float side : {-1.0f, 1.0f}) {
        // Starts at the rail's own x and mid-height, 0.6 behind the body's front, so that arm and
        // rail overlap.
        add(Bar("Arm", {side * 0.55f, (t.frameBottom + t.frameTop) * 0.5f, t.bodyFront - 0.6f},
                apex, 0.13f, paint));
    }
    add(Bar("Brace", {-0.5f, y + 0.12f, t.bodyFront + 0.05f},
            {0.5f, y + 0.12f, t.bodyFront + 0.05f}, 0.08f, frame));
    add(PrefabParts::Part("EyeShank", "Truck", "Cube", {0, y, t.eyeZ - 0.16f}, {0.1f, 0.09f, 0.26f},
                          frame));
    add(PrefabParts::Part("Eye", "Truck", "Cylinder", {0, y, t.eyeZ}, {0.17f, 0.08f, 0.17f},
                          kBright));
    // The air and light lines to the truck, coiled over the drawbar.
    add(Bar("AirLine", {0.12f, t.frameTop - 0.05f, t.bodyFront}, {0.06f, y + 0.1f, t.eyeZ - 0.35f},
            0.035f, PrefabParts::Lamp({0.1f, 0.25f, 0.75f})));
    add(Bar("BrakeLine", {-0.12f, t.frameTop - 0.05f, t.bodyFront},
            {-0.06f, y + 0.1f, t.eyeZ - 0.35f}, 0.035f, PrefabParts::Lamp({0.75f, 0.1f, 0.1f})));
    return bar;
}

Json TrailerBuilder::Lamps() const {
    const TrailerLayout& t = layout_;
    const float w = TrailerLayout::kWidth;
    const float y = t.frameBottom - 0.08f;
    // The light bar's rear face is at bodyBack - 0.02 and the lamps reach back to bodyBack -
    // 0.055, so they stand out from it instead of being buried.
    const float z = t.bodyBack - 0.03f;
    Json lamps = PrefabParts::Group("Lamps", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(lamps, std::move(part)); };
    const Json housing = PrefabParts::Paint(kFrame);
    add(PrefabParts::Part("LightBar", "Truck", "Cube", {0, y, t.bodyBack + 0.02f},
                          {w - 0.1f, 0.22f, 0.08f}, housing));
    for (float side : {-1.0f, 1.0f}) {
        // Offsets are multiplied by side to mirror the cluster: indicator outside, tail light in
        // the middle, reversing lamp inside. Spacing of 0.24 leaves 0.03 between neighbours.
        const float x = side * (w * 0.5f - 0.32f);
        Json tail = PrefabParts::Part("TailLight", "Truck", "Cube", {x, y, z},
                                      {0.28f, 0.15f, 0.05f}, PrefabParts::Lamp(kTailLamp));
        add(PrefabParts::Unshadowed(std::move(tail)));
        add(PrefabParts::Part("Indicator", "Truck", "Cube", {x + side * 0.24f, y, z},
                              {0.14f, 0.15f, 0.05f}, PrefabParts::Lamp(kIndicator)));
        add(PrefabParts::Part("Reverse", "Truck", "Cube", {x - side * 0.24f, y, z},
                              {0.14f, 0.15f, 0.05f}, PrefabParts::Lamp(kReverse)));
        // A red warning triangle each side, as trailers carry them.
        add(PrefabParts::Part("Reflector", "Truck", "Cube", {x - side * 0.2f, y - 0.22f, z},
                              {0.22f, 0.2f, 0.02f}, PrefabParts::Lamp(kReflector), {0, 0, 45}));
        // Side marker lamps along the frame.
        for (float k : {0.1f, 0.4f, 0.7f, 0.95f}) {
            // Here k counts from the rear of the body, unlike the crossmembers: a 10 m body gets
            // lamps 1, 4, 7 and 9.5 m ahead of its back. They stand 0.02 out from the side.
            add(PrefabParts::Part("SideMarker", "Truck", "Cube",
                                  {side * (w * 0.5f + 0.005f), t.frameBottom + 0.05f,
                                   t.bodyBack + k * model_.bodyLength},
                                  {0.03f, 0.06f, 0.12f}, PrefabParts::Lamp(kIndicator)));
        }
        // Corner markers high up: white ahead, red behind.
        const float top = BodyTop() - 0.08f;
        // Borrows the reversing lamp's white, as the rear marker borrows the tail lamp's red, so
        // changing either colour changes the markers too.
        add(PrefabParts::Part("MarkerFront", "Truck", "Cube",
                              {side * (w * 0.5f - 0.1f), top, t.bodyFront + 0.03f},
                              {0.12f, 0.07f, 0.05f}, PrefabParts::Lamp(kReverse)));
        add(PrefabParts::Part("MarkerRear", "Truck", "Cube",
                              {side * (w * 0.5f - 0.1f), top, t.bodyBack - 0.03f},
                              {0.12f, 0.07f, 0.05f}, PrefabParts::Lamp(kTailLamp)));
    }
    add(PrefabParts::Part("Plate", "Truck", "Cube", {0, y - 0.2f, z}, {0.52f, 0.12f, 0.02f},
                          PrefabParts::Paint(kPlate)));
    // The plate is 0.02 thick, so 0.015 behind its centre puts the text 0.005 clear of its rear
    // face; at the same z it would be hidden inside the plate.
    add(PrefabParts::Label("PlateText", "Truck", {0, y - 0.2f, z - 0.015f}, "LH 4073", 0.075f,
                           {0.08f, 0.08f, 0.08f}));
    return lamps;
}

}  // namespace game
