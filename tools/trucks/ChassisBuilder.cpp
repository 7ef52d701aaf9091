// Frame, body, lamps and wheels of a truck.
#include "ChassisBuilder.h"

#include <algorithm>
#include <string>

#include "CabinLampNames.h"
#include "SuspensionRig.h"

namespace game {
namespace {

// Builds the parts of a truck outside its cab: frame, bonnet, load body, lamps, wheels and
// collision boxes, each as a prefab group placed by the layout. Frame calls Bonnet for bonneted
// cabs, CargoBody calls Cargo, and Lamps hands the lamp heights to HeadLamps, ReverseLights and
// Indicator. Switched lamps start off and carry ids or material names that the cabin controls and
// NightLights refer to, so those must agree. Wheels also fills the caller's list of wheel ids. The
// collision boxes repeat sizes of the visible parts and have to change with them.
const Colour kFrame{0.12f, 0.12f, 0.13f};
// Library materials: their textures and tints live in content/resources/Materials.
const Json kTyre = "TruckTyre";
const Json kRim = "TruckRim";
const Json kChrome = "TruckBrightMetal";
const Json kGrille = "TruckGrille";
const Colour kWood{0.55f, 0.4f, 0.22f};
const Colour kHeadLamp{1.0f, 0.97f, 0.85f};
const Colour kTailLamp{0.7f, 0.05f, 0.05f};
const Colour kBrakeLamp{1.0f, 0.1f, 0.08f};
const Colour kReverseLamp{1.0f, 1.0f, 1.0f};
const Colour kIndicator{1.0f, 0.55f, 0.05f};
const Colour kLampOff{0.5f, 0.5f, 0.5f};  // what the cabin controls paint an unlit lamp
const Colour kNightBeam{1.0f, 0.93f, 0.78f};
// The night lamps, hidden by day: one object a side, shown by the NightLightsController.
constexpr const char* kHeadLampIds[] = {"head-lamp-left", "head-lamp-right"};

}  // namespace

ChassisBuilder::ChassisBuilder(const TruckModel& model, const TruckLayout& layout)
    : model_(model), layout_(layout) {}

// Frame calls this only for a bonneted cab; the hood runs back from the truck's front, t.Z(0),
// over bonnetLength.
Json ChassisBuilder::Bonnet() const {
    const TruckLayout& t = layout_;
    const float len = model_.bonnetLength, w = model_.width * 0.78f;
    const float top = t.bonnetTop;
    const float z = t.Z(len * 0.5f);
    const Json paint = PrefabParts::CabPaint(model_);
    Json bonnet = PrefabParts::Group("Bonnet", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(bonnet, std::move(part)); };
    add(PrefabParts::Part("Hood", "Truck", "Cube", {0, (t.frameTop + top) * 0.5f, z},
                          {w, top - t.frameTop, len}, paint));
    add(PrefabParts::Part("HoodTop", "Truck", "Cube", {0, top, z - 0.05f},
                          {w - 0.1f, TruckLayout::kBonnetPanel, len - 0.1f}, paint, {-3, 0, 0}));
    // Half the grille's depth is added to the front, so its back lies on the hood's front face;
    // the slats take the same centre and size and stay with it.
    const Vec grille{0, (t.frameTop + top) * 0.5f + 0.05f, t.Z(0) + 0.03f};
    const Vec grilleSize{w * 0.7f, (top - t.frameTop) * 0.8f, 0.06f};
    add(PrefabParts::Part("Grille", "Truck", "Cube", grille, grilleSize, kGrille));
    PrefabParts::AddSlats(bonnet, "Truck", grille, grilleSize, 5, kChrome);
    // A bright strip down the bonnet's middle, as the driver sees it, and louvres on its flanks.
    add(PrefabParts::Part("HoodStrip", "Truck", "Cube", {0, top + 0.07f, z - 0.05f},
                          {0.08f, 0.03f, len - 0.2f}, kChrome, {-3, 0, 0}));
    for (float side : {-1.0f, 1.0f}) {
        add(PrefabParts::Part(
            "Louvre", "Truck", "Cube",
            {side * (w * 0.5f + 0.005f), (t.frameTop + top) * 0.5f + 0.1f, t.Z(len * 0.45f)},
            {0.02f, (top - t.frameTop) * 0.35f, len * 0.3f}, kGrille));
    }
    for (float side : {-1.0f, 1.0f}) {
        // Fenders flare out over the front wheels.
        add(PrefabParts::Part("Fender", "Truck", "Cube",
                              {side * (model_.width * 0.5f - 0.2f), t.frameTop + 0.1f, t.AxleZ(0)},
                              {0.42f, 0.12f, model_.wheelRadius * 2.4f}, paint));
        add(PrefabParts::Part("AirFilter", "Truck", "Cylinder",
                              {side * (w * 0.5f + 0.15f), top - 0.1f, t.Z(len) + 0.35f},
                              {0.3f, 0.6f, 0.3f}, kChrome));
    }
    return bonnet;
}

// Fuel tank, battery box and low exhaust take their place along the truck from one value, tankZ,
// and the cab's shape decides between a bonnet with two upright stacks and a single exhaust lying
// low at the side.
Json ChassisBuilder::Frame() const {
    const TruckLayout& t = layout_;
    const float r = model_.wheelRadius;
    const Json frame = PrefabParts::Paint(kFrame);
    const Json& chrome = kChrome;
    const Json trim = PrefabParts::Paint(model_.trim);
    Json body = PrefabParts::Group("Frame", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(body, std::move(part)); };
    const float length = t.Z(0) - t.rear;
    const float midZ = (t.Z(0) + t.rear) * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        add(PrefabParts::Part("Rail", "Truck", "Cube", {side * 0.45f, t.frameTop - 0.15f, midZ},
                              {0.12f, 0.3f, length - 0.2f}, frame));
    }
    add(PrefabParts::Part(
        "Bumper", "Truck", "Cube", {0, t.bumperY, t.bumperFront - TruckLayout::kBumperDepth * 0.5f},
        {model_.width, TruckLayout::kBumperHeight, TruckLayout::kBumperDepth}, trim));
    add(PrefabParts::Part("RearBar", "Truck", "Cube", {0, r * 0.9f, t.rear + 0.1f},
                          {model_.width - 0.2f, 0.12f, 0.12f}, frame));
    // Fuel tank and battery box between the cab and the first driven axle.
    const float tankZ = std::min(t.cabBack - 0.5f, t.AxleZ(model_.steeredAxles) + r + 0.7f);
    // tankZ is the further back of two places: 0.5 behind the cab, or r + 0.7 ahead of the first
    // driven axle. The tank is 1.1 long, so the second leaves 0.7 - 0.55 = 0.15 between it and the
    // tyre. With the cab's back at 1.0, that axle at -2.0 and r 0.5, it is min(0.5, -0.8) = -0.8.
    add(PrefabParts::Part("FuelTank", "Truck", "Cylinder",
                          {-(model_.width * 0.5f - 0.35f), t.frameTop - 0.35f, tankZ},
                          {0.55f, 1.1f, 0.55f}, chrome, {90, 0, 0}));
    add(PrefabParts::Part("BatteryBox", "Truck", "Cube",
                          {model_.width * 0.5f - 0.35f, t.frameTop - 0.35f, tankZ},
                          {0.5f, 0.5f, 0.9f}, frame));
    if (model_.cab == CabShape::Bonnet) {
        PrefabParts::AddChild(body, Bonnet());
        for (float side : {-1.0f, 1.0f}) {
            // The half-sum plus 0.3 and the height plus 0.4 place the stack's foot 0.1 above the
            // frame and its top 0.5 above the roof, sleeper rise included.
            add(PrefabParts::Part(
                "Exhaust", "Truck", "Cylinder",
                {side * (model_.width * 0.5f - 0.1f),
                 (t.frameTop + t.cabRoof + model_.roofRise) * 0.5f + 0.3f, t.cabBack - 0.12f},
                {0.16f, t.cabRoof + model_.roofRise - t.frameTop + 0.4f, 0.16f}, chrome));
        }
    } else {
        add(PrefabParts::Part("Exhaust", "Truck", "Cylinder",
                              {model_.width * 0.5f - 0.15f, t.frameTop - 0.25f, tankZ - 1.0f},
                              {0.16f, 0.8f, 0.16f}, chrome, {90, 0, 0}));
    }
    // Mudguards over the driven axles.
    for (size_t a = static_cast<size_t>(model_.steeredAxles); a < model_.axles.size(); ++a) {
        for (float side : {-1.0f, 1.0f}) {
            add(PrefabParts::Part(
                "Mudguard", "Truck", "Cube",
                {side * t.WheelX(static_cast<int>(a)), 2 * r + 0.08f, t.AxleZ(static_cast<int>(a))},
                {t.TyreWidth(static_cast<int>(a)) + 0.06f, 0.05f, 2 * r + 0.3f}, frame));
        }
    }
    return body;
}

// Fills the body with a row of crates from front to back, under one object whose id and active
// flag cover them all together.
Json ChassisBuilder::Cargo() const {
    const TruckLayout& t = layout_;
    // The job's load: hidden until the truck is loaded at the pick-up point.
    Json cargo = PrefabParts::Group("Cargo", "Truck");
    cargo = PrefabParts::WithId("cargo", cargo);
    cargo["active"] = false;
    // The deck plate's top is at frameTop + 0.14, so the crates stand 0.01 above it and the faces
    // do not coincide.
    const float deck = t.frameTop + 0.15f;
    // One crate for each full 1.4 of body length, but at least two. A body 6.0 long gives 4
    // crates, a pitch of 5.6 / 4 = 1.4 and crates 1.28 long; one of 2.0 is raised from 1 to 2,
    // with a pitch of 0.8.
    const int crates = std::max(2, static_cast<int>(model_.bodyLength / 1.4f));
    const float pitch = (model_.bodyLength - 0.4f) / static_cast<float>(crates);
    for (int i = 0; i < crates; ++i) {
        const float h = i % 2 == 0 ? 1.1f : 0.8f;
        PrefabParts::AddChild(
            cargo,
            PrefabParts::Part(
                "Crate", "Truck", "Cube",
                {0, deck + h * 0.5f, t.bodyFront - 0.2f - pitch * (static_cast<float>(i) + 0.5f)},
                {model_.width - 0.4f, h, pitch - 0.12f}, PrefabParts::Paint(kWood)));
    }
    return cargo;
}

// The deck is laid for every body type and is 0.14 thick; that is the 0.14 in the heights of the
// box and the boards, which stand on it. The tank uses 0.2 and so rides 0.06 above the deck.
Json ChassisBuilder::CargoBody() const {
    const TruckLayout& t = layout_;
    const float w = model_.width, len = model_.bodyLength, h = model_.bodyHeight;
    const float midZ = (t.bodyFront + t.bodyBack) * 0.5f;
    const float base = t.frameTop;
    const Json paint = PrefabParts::AccentPaint(model_);
    const Json trim = PrefabParts::Paint(model_.trim);
    Json body = PrefabParts::Group("CargoBody", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(body, std::move(part)); };
    add(PrefabParts::Part("Deck", "Truck", "Cube", {0, base + 0.07f, midZ}, {w, 0.14f, len}, trim));
    switch (model_.body) {
        case TruckBody::Box:
            add(PrefabParts::Part("Box", "Truck", "Cube", {0, base + 0.14f + h * 0.5f, midZ},
                                  {w, h, len}, paint));
            // It is 0.02 wider than the box, so the stripe shows on the sides, but 0.3 shorter, so
            // it does not reach the ends.
            add(PrefabParts::Part("BoxStripe", "Truck", "Cube", {0, base + 0.14f + h * 0.3f, midZ},
                                  {w + 0.02f, 0.25f, len - 0.3f}, PrefabParts::CabPaint(model_)));
            add(PrefabParts::Part("Doors", "Truck", "Cube",
                                  {0, base + 0.14f + h * 0.5f, t.bodyBack - 0.02f},
                                  {w - 0.12f, h - 0.12f, 0.04f}, trim));
            break;
        case TruckBody::Flatbed:
            for (float side : {-1.0f, 1.0f}) {
                add(PrefabParts::Part("SideBoard", "Truck", "Cube",
                                      {side * (w - 0.06f) * 0.5f, base + 0.14f + h * 0.25f, midZ},
                                      {0.06f, h * 0.5f, len}, paint));
            }
            // Rises to 1.2 of the body height, over twice the side boards; Colliders uses the same
            // 1.2 and has to follow a change here.
            add(PrefabParts::Part("Headboard", "Truck", "Cube",
                                  {0, base + 0.14f + h * 0.6f, t.bodyFront - 0.04f},
                                  {w, h * 1.2f, 0.08f}, paint));
            add(PrefabParts::Part("Tailboard", "Truck", "Cube",
                                  {0, base + 0.14f + h * 0.25f, t.bodyBack + 0.03f},
                                  {w, h * 0.5f, 0.06f}, paint));
            break;
        case TruckBody::Tanker: {
            const float d = std::min(w, h);
            // The two flattened spheres are d * 0.5 deep and half of each sticks out past the
            // cylinder, so the cylinder is shortened to keep the whole at len. For len 8 and d 2
            // it is 7 long, the ends are centred 3.5 from the middle and reach 4.
            add(PrefabParts::Part("Tank", "Truck", "Cylinder", {0, base + 0.2f + d * 0.5f, midZ},
                                  {d, len - d * 0.5f, d}, paint, {90, 0, 0}));
            for (float end : {1.0f, -1.0f}) {
                add(PrefabParts::Part(
                    "TankEnd", "Truck", "Sphere",
                    {0, base + 0.2f + d * 0.5f, midZ + end * (len - d * 0.5f) * 0.5f},
                    {d, d, d * 0.5f}, paint));
            }
            add(PrefabParts::Part("Walkway", "Truck", "Cube", {0, base + 0.2f + d + 0.03f, midZ},
                                  {0.5f, 0.05f, len * 0.8f}, trim));
            for (float k : {-0.3f, 0.0f, 0.3f}) {
                add(PrefabParts::Part("Band", "Truck", "Cylinder",
                                      {0, base + 0.2f + d * 0.5f, midZ + k * len},
                                      {d + 0.04f, 0.12f, d + 0.04f}, kChrome, {90, 0, 0}));
            }
            break;
        }
    }
    // A tanker has no crates and therefore no object with the cargo id.
    if (model_.body != TruckBody::Tanker) PrefabParts::AddChild(body, Cargo());
    return body;
}

// Sets the front and rear lamp heights once and passes them on, so that lamps which belong
// together move together when the frame height changes.
Json ChassisBuilder::Lamps() const {
    const TruckLayout& t = layout_;
    const float w = model_.width;
    const float frontY = model_.cab == CabShape::CabOver ? t.frameTop - 0.1f : t.frameTop + 0.35f;
    const float frontZ = t.Z(0) + 0.02f;
    const float rearY = t.frameTop - 0.2f;
    Json lamps = PrefabParts::Group("Lamps", "Truck");
    // Lamps switched by the cabin controls carry an id and start switched off.
    auto group = [&](const std::string& name, const std::string& id, Colour colour, auto place) {
        Json g = PrefabParts::Group(name, "Truck");
        // An empty id, as for the head and tail glass, means no id is set and the group stays
        // active.
        if (!id.empty()) {
            g = PrefabParts::WithId(id, g);
            g["active"] = false;
        }
        for (float side : {-1.0f, 1.0f}) {
            PrefabParts::AddChild(g, place(side, PrefabParts::Lamp(colour)));
        }
        PrefabParts::AddChild(lamps, std::move(g));
    };
    group("HeadLights", "", kHeadLamp, [&](float side, const Json& m) {
        return PrefabParts::Part("Lamp", "Truck", "Cylinder",
                                 {side * (w * 0.5f - 0.35f), frontY, frontZ}, {0.3f, 0.06f, 0.22f},
                                 m, {90, 0, 0});
    });
    group("TailLights", "", kTailLamp, [&](float side, const Json& m) {
        return PrefabParts::Part("Lamp", "Truck", "Cube",
                                 {side * (w * 0.5f - 0.2f), rearY, t.rear - 0.02f},
                                 {0.25f, 0.12f, 0.04f}, m);
    });
    // Slightly larger than the tail lamps and 0.02 further back, so that once switched on the
    // brighter glass covers them.
    group("BrakeLights", cabin_lamps::kBrakeLights, kBrakeLamp, [&](float side, const Json& m) {
        return PrefabParts::Part("Lamp", "Truck", "Cube",
                                 {side * (w * 0.5f - 0.2f), rearY, t.rear - 0.04f},
                                 {0.26f, 0.13f, 0.04f}, m);
    });
    PrefabParts::AddChild(lamps, HeadLamps(frontY));
    PrefabParts::AddChild(lamps, ReverseLights(rearY));
    for (float side : {-1.0f, 1.0f}) PrefabParts::AddChild(lamps, Indicator(side, frontY, rearY));
    return lamps;
}

Json ChassisBuilder::HeadLamps(float frontY) const {
    const TruckLayout& t = layout_;
    const float w = model_.width;
    Json lamps = PrefabParts::Group("HeadLamps", "Truck");
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (w * 0.5f - 0.35f);
        Json lamp = PrefabParts::Group(side < 0 ? "HeadLampLeft" : "HeadLampRight", "Truck");
        // Index 0 is the left lamp. NightLights refers to the same array, so the lamps built here
        // and the ones it lists cannot drift apart.
        lamp = PrefabParts::WithId(kHeadLampIds[side < 0 ? 0 : 1], lamp);
        lamp["active"] = false;
        // The beam's light a few metres ahead on the road; the lamp glass glows by day too.
        PrefabParts::AddChild(lamp, PointLight("Beam", {x * 1.4f, frontY + 0.4f, t.Z(0) + 4.5f},
                                               kNightBeam, 2.2f, 13, true));
        PrefabParts::AddChild(lamps, std::move(lamp));
    }
    return lamps;
}

Json ChassisBuilder::NightLights() {
    Json refs = Json::array();
    for (const char* id : kHeadLampIds) refs.push_back({{"ref", id}});
    return {{"type", "NightLightsController"}, {"fields", {{"listOfLigths", refs}}}};
}

// Two things can change in reversing: the material named kReverseLamp, which the glass wears all
// the time, and the object under kReverseLights, which holds the glow and the light. CabinControls
// hands over both.
Json ChassisBuilder::ReverseLights(float rearY) const {
    const TruckLayout& t = layout_;
    const float w = model_.width;
    // The glass stays in its housing, grey until reversing lights it; the glow and the light
    // that falls behind the truck come on with it.
    Json lamps = PrefabParts::Group("ReverseLights", "Truck");
    Json on = PrefabParts::WithId(cabin_lamps::kReverseLights,
                                  PrefabParts::Group("ReverseLight", "Truck"));
    on["active"] = false;
    const Json glass = PrefabParts::Named(cabin_lamps::kReverseLamp, PrefabParts::Lamp(kLampOff));
    for (float side : {-1.0f, 1.0f}) {
        const Vec at{side * (w * 0.5f - 0.5f), rearY, t.rear - 0.02f};
        PrefabParts::AddChild(
            lamps, PrefabParts::Part("Lamp", "Truck", "Cube", at, {0.14f, 0.12f, 0.04f}, glass));
        PrefabParts::AddChild(
            on, PrefabParts::Part("Glow", "Truck", "Cube", at - Vec{0, 0, 0.015f},
                                  {0.17f, 0.15f, 0.01f}, PrefabParts::Lens(kReverseLamp, 0.45f)));
    }
    PrefabParts::AddChild(
        on, PointLight("Light", {0, rearY + 0.4f, t.rear - 1.5f}, kReverseLamp, 1.2f, 7, true));
    PrefabParts::AddChild(lamps, std::move(on));
    return lamps;
}

// The side is -1 for left and 1 for right; it mirrors the positions and picks the names. The three
// glasses share one named material, so a change to that material colours front, rear and side
// alike.
Json ChassisBuilder::Indicator(float side, float frontY, float rearY) const {
    const TruckLayout& t = layout_;
    const float w = model_.width;
    const bool left = side < 0;
    Json g = PrefabParts::Group(left ? "IndicatorLeft" : "IndicatorRight", "Truck");
    // The named glass behind an amber lens: grey it glows dull amber, white it flares.
    const Json glass =
        PrefabParts::Named(left ? cabin_lamps::kIndicatorLeft : cabin_lamps::kIndicatorRight,
                           PrefabParts::Lamp(kLampOff));
    const Json lens = PrefabParts::Lens(kIndicator, 0.6f);
    const float x = side * (w * 0.5f - 0.06f);
    struct Glass {
        const char* name;
        Vec at;
        Vec size;
        Vec outward;  // where the lens sits, towards the outside
    };
    const Glass glasses[] = {
        {"Front", {x, frontY, t.Z(0)}, {0.14f, 0.12f, 0.08f}, {0, 0, 1}},
        {"Rear", {x, rearY + 0.14f, t.rear - 0.02f}, {0.16f, 0.14f, 0.04f}, {0, 0, -1}},
        {"Side",
         {side * (w * 0.5f + 0.01f), frontY, t.Z(0) - 0.18f},
         {0.03f, 0.06f, 0.14f},
         {side, 0, 0}},
    };
    for (const Glass& e : glasses) {
        PrefabParts::AddChild(g, PrefabParts::Part(e.name, "Truck", "Cube", e.at, e.size, glass));
        // Squaring outward drops its sign and leaves 1 on the axis it faces, so that axis alone
        // shrinks to a fifth. For the rear lens thin is (1, 1, 0.2), and glass 0.04 deep gives
        // 0.04 * 0.2 + 0.01 = 0.018.
        const Vec thin = Vec{1, 1, 1} - e.outward * e.outward * 0.8f;
        PrefabParts::AddChild(g,
                              PrefabParts::Part("Lens", "Truck", "Cube", e.at + e.outward * 0.012f,
                                                e.size * thin + Vec{0.01f, 0.01f, 0.01f}, lens));
    }
    // One light a side, off the front corner, which the blinking switches.
    Json light = PointLight("FlashLight", {side * (w * 0.5f + 0.4f), frontY + 0.2f, t.Z(0) + 0.4f},
                            kIndicator, 2.0f, 4.5f, false);
    // Unlike the brake lamps, the object stays active and only its Light component starts
    // disabled. The id must be the one for this side, as CabinControls points flashLightLeft and
    // flashLightRight at them.
    PrefabParts::AddChild(
        g, PrefabParts::WithId(left ? cabin_lamps::kFlashLightLeft : cabin_lamps::kFlashLightRight,
                               light));
    return g;
}

// The outer type names the component, while the inner one is a field of the Light itself. The
// colour gets a fixed alpha of 1, so brightness is set by intensity alone.
Json ChassisBuilder::PointLight(const std::string& name, Vec at, Colour c, float intensity,
                                float range, bool enabled) {
    Json j = PrefabParts::Group(name, "Truck", at);
    j["components"] =
        Json::array({{{"type", "Light"},
                      {"enabled", enabled},
                      {"fields",
                       {{"type", 1},
                        {"color", Json::array({PrefabParts::Round(c[0]), PrefabParts::Round(c[1]),
                                               PrefabParts::Round(c[2]), 1.0})},
                        {"intensity", PrefabParts::Round(intensity)},
                        {"range", PrefabParts::Round(range)}}}}});
    return j;
}

// Makes a left and a right wheel for each axle, in the order of the model's list, and appends each
// id to the caller's list: two axles add wheel-1l, wheel-1r, wheel-2l and wheel-2r. The outer
// object carries the collider; the visible wheel is its child.
Json ChassisBuilder::Wheels(const VehicleTuning& tuning, Json& ids) const {
    const TruckLayout& t = layout_;
    const float r = model_.wheelRadius;
    Json wheels = PrefabParts::Group("Wheels", "Truck");
    for (int a = 0; a < static_cast<int>(model_.axles.size()); ++a) {
        for (float side : {-1.0f, 1.0f}) {
            const std::string id = "wheel-" + std::to_string(a + 1) + (side < 0 ? "l" : "r");
            Json wheel =
                PrefabParts::Group(id, "Truck", {side * t.WheelX(a), t.wheelMountY, t.AxleZ(a)});
            wheel = PrefabParts::WithId(id, wheel);
            wheel["components"] = Json::array({tuning.WheelCollider()});
            // The tyre hangs where the spring holds it under the empty truck, until the
            // physics places it.
            const float drop = r - t.wheelMountY;
            const float tw = t.TyreWidth(a);
            // The drop is relative to the mount: at a mount height of 0.8 and a radius of 0.5 it
            // is -0.3, so the wheel's centre is 0.5 up and the tyre just reaches down to height 0.
            Json visible = SuspensionRig::VisibleWheel(id, {0, drop, 0});
            PrefabParts::AddChild(visible,
                                  PrefabParts::Part("Tyre", "Truck", "Cylinder", {0, 0, 0},
                                                    {2 * r, tw, 2 * r}, kTyre, {0, 0, 90}));
            // Rim and hub are a little wider than the tyre and shifted outwards by side, so their
            // outer faces show: the rim's by 0.015, the hub's by 0.04.
            PrefabParts::AddChild(
                visible, PrefabParts::Part("Rim", "Truck", "Cylinder", {side * 0.01f, 0, 0},
                                           {1.2f * r, tw + 0.01f, 1.2f * r}, kRim, {0, 0, 90}));
            PrefabParts::AddChild(
                visible,
                PrefabParts::Part("Hub", "Truck", "Cylinder", {side * 0.02f, 0, 0},
                                  {0.35f * r, tw + 0.04f, 0.35f * r}, kChrome, {0, 0, 90}));
            PrefabParts::AddChild(wheel, std::move(visible));
            PrefabParts::AddChild(wheels, std::move(wheel));
            ids.push_back(id);
        }
    }
    return wheels;
}

// One box each for frame, cab, bonnet and load body; sloped or round parts, such as the fairing
// and the tank, count as full blocks.
Json ChassisBuilder::Colliders() const {
    const TruckLayout& t = layout_;
    const float w = model_.width;
    Json colliders = PrefabParts::Group("Colliders", "Truck");
    auto add = [&](Json part) { PrefabParts::AddChild(colliders, std::move(part)); };
    const float frameBottom = t.frameTop - 0.45f;
    add(PrefabParts::BoxCollider("Chassis",
                                 {0, (frameBottom + t.frameTop) * 0.5f, (t.Z(0) + t.rear) * 0.5f},
                                 {w, t.frameTop - frameBottom, t.Z(0) - t.rear}));
    add(PrefabParts::BoxCollider(
        "Cab",
        {0, (t.frameTop + t.cabRoof + model_.roofRise) * 0.5f, (t.cabFront + t.cabBack) * 0.5f},
        {w, t.cabRoof + model_.roofRise - t.frameTop, model_.cabLength}));
    // Skipped at length 0, where the box would have no depth.
    if (model_.bonnetLength > 0) {
        add(PrefabParts::BoxCollider(
            "Bonnet", {0, (t.frameTop + t.beltLine) * 0.5f, t.Z(model_.bonnetLength * 0.5f)},
            {w * 0.8f, t.beltLine - t.frameTop, model_.bonnetLength}));
    }
    // On a flatbed the headboard is the tallest part, so the box takes its height along the whole
    // body: 1.0 becomes 1.2.
    const float h =
        model_.body == TruckBody::Flatbed ? model_.bodyHeight * 1.2f : model_.bodyHeight;
    add(PrefabParts::BoxCollider(
        "CargoBody", {0, t.frameTop + 0.14f + h * 0.5f, (t.bodyFront + t.bodyBack) * 0.5f},
        {w, h + 0.14f, model_.bodyLength}));
    return colliders;
}

}  // namespace game
