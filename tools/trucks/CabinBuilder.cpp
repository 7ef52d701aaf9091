// Cab shell and interior. The shell is built from panels around the window openings rather
// than one box, so the interior shows through the glass from outside as well.
#include "CabinBuilder.h"

#include <cmath>
#include <utility>

#include "InstrumentCluster.h"

namespace game {
namespace {

// Builds a truck's cab as two separate prefab groups, from boxes, cylinders and other simple
// shapes placed by the truck's layout. External makes the shell; Internal makes the lining and
// then calls on Dashboard, the instrument cluster, SteeringWheel and Seat to fill it. Both measure
// from the same belt line, roof, front and back, so the two groups stay matched when the layout
// changes. Positions use x across the truck, y up and z forwards, and sizes are full lengths, so a
// part is centred half its size from the face it touches.
constexpr float kPanel = 0.08f;  // thickness of the cab's panels
constexpr float kPillar = 0.14f;
constexpr float kInnerPillar = 0.06f;  // slim, so the A-pillar hides little of the road
const Colour kDark{0.13f, 0.13f, 0.14f};
const Colour kInterior{0.8f, 0.78f, 0.75f};
const Colour kHeadliner{1.1f, 1.07f, 1.02f};  // above white: the roof lining sees no sun
const Colour kScreen{0.12f, 0.32f, 0.5f};
const Json kDash = "TruckDashboard";
const Json kSeat = "TruckSeat";
const Json kChrome = "TruckBrightMetal";

}  // namespace

// Both arguments are kept as references, so the model and the layout must outlive the builder.
CabinBuilder::CabinBuilder(const TruckModel& model, const TruckLayout& layout)
    : model_(model), layout_(layout) {}

// The height hangs on the belt line, so raising the windows' lower edge raises the eye with it.
// Internal passes this point to the instrument cluster.
Vec CabinBuilder::DriverEye() const {
    return {layout_.driverX, layout_.beltLine + 0.65f, layout_.driverZ};
}

// A solid box fills the cab up to the belt line. Above it only the roof, the back wall and four
// corner posts are opaque, and the glass fills the gaps between them.
Json CabinBuilder::External() const {
    const std::string L = "CabinExternal";
    const TruckLayout& t = layout_;
    const float w = model_.width, len = model_.cabLength;
    const float midZ = (t.cabFront + t.cabBack) * 0.5f;
    const float upper = t.cabRoof - t.beltLine;
    const float upperY = (t.beltLine + t.cabRoof) * 0.5f;
    const Json paint = PrefabParts::CabPaint(model_);
    const Json accent = PrefabParts::AccentPaint(model_);
    const Json trim = PrefabParts::Paint(model_.trim);
    const Json glass = PrefabParts::Glass(0.35f);

    Json cab = PrefabParts::Group("CabinExternal", L);
    auto add = [&](Json part) { PrefabParts::AddChild(cab, std::move(part)); };
    add(PrefabParts::Part("Lower", L, "Cube", {0, (t.cabBottom + t.beltLine) * 0.5f, midZ},
                          {w, t.beltLine - t.cabBottom, len}, paint));
    add(PrefabParts::Part("Roof", L, "Cube", {0, t.cabRoof - kPanel * 0.5f, midZ}, {w, kPanel, len},
                          paint));
    add(PrefabParts::Part("BackWall", L, "Cube", {0, upperY, t.cabBack + kPanel * 0.5f},
                          {w, upper, kPanel}, paint));
    // Centres are pulled in by half a part's width to keep outer faces flush: a cab 2.5 wide puts
    // the posts, 0.14 wide, at 1.18 either side, and 1.18 + 0.07 is 1.25.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (w - kPillar) * 0.5f;
        add(PrefabParts::Part("PillarFront", L, "Cube", {x, upperY, t.cabFront - kPillar * 0.5f},
                              {kPillar, upper, kPillar}, paint));
        add(PrefabParts::Part("PillarBack", L, "Cube", {x, upperY, t.cabBack + kPillar * 0.5f},
                              {kPillar, upper, kPillar}, paint));
        add(PrefabParts::Unshadowed(
            PrefabParts::Part("SideGlass", L, "Cube", {side * (w - kPanel) * 0.5f, upperY, midZ},
                              {kPanel * 0.5f, upper - kPanel, len - 2 * kPillar}, glass)));
        add(PrefabParts::Part(
            "Step", L, "Cube",
            {side * (w * 0.5f - 0.05f), t.frameTop - 0.3f, t.cabBack + len * 0.6f},
            {0.12f, 0.06f, 0.6f}, trim));
    }
    add(PrefabParts::Unshadowed(
        PrefabParts::Part("Windshield", L, "Cube", {0, upperY, t.cabFront - kPanel * 0.5f},
                          {w - 2 * kPillar, upper - kPanel, kPanel * 0.5f}, glass)));
    // The stripe is a full band round the cab, 0.02 larger than the box below the windows; with
    // equal sizes the two surfaces would coincide and flicker.
    add(PrefabParts::Part("Stripe", L, "Cube", {0, t.beltLine - 0.16f, midZ},
                          {w + 0.02f, 0.14f, len + 0.02f}, accent));
    if (model_.roofRise > 0) {
        // A sleeper roof: a fairing that rises towards the back of the cab.
        const float rise = model_.roofRise;
        const Json& roof = model_.twoToneRoof ? accent : paint;
        // Seven tenths of the length, moved back by 0.15 of it, runs from the cab's back edge to
        // 0.2 of the length ahead of the middle; the tilted fairing covers the step in front.
        add(PrefabParts::Part("SleeperRoof", L, "Cube",
                              {0, t.cabRoof + rise * 0.5f, midZ - len * 0.15f},
                              {w - 0.1f, rise, len * 0.7f}, roof));
        add(PrefabParts::Part("Fairing", L, "Cube",
                              {0, t.cabRoof + rise * 0.45f, midZ + len * 0.28f},
                              {w - 0.1f, rise * 0.9f, 0.5f}, roof, {-35, 0, 0}));
    } else {
        add(PrefabParts::Part("Visor", L, "Cube", {0, t.cabRoof - 0.05f, t.cabFront + 0.12f},
                              {w - 0.1f, 0.06f, 0.3f}, trim, {8, 0, 0}));
    }
    if (model_.cab == CabShape::CabOver) {
        // The grille sits low on the cab's own front face, under the badge panel.
        const float grilleBottom = t.cabBottom + 0.06f;
        // Half the grille's depth puts its back on the cab's front face. AddSlats gets the same
        // centre and size, so the slats follow it.
        const Vec grille{0, (grilleBottom + t.grilleTop) * 0.5f, t.cabFront + 0.02f};
        const Vec grilleSize{w * 0.7f, t.grilleTop - grilleBottom, 0.04f};
        add(PrefabParts::Part("Grille", L, "Cube", grille, grilleSize, "TruckGrille"));
        PrefabParts::AddSlats(cab, L, grille, grilleSize, 3, kChrome);
    }
    for (float side : {-0.3f, 0.3f}) {
        add(PrefabParts::Part("RoofLamp", L, "Sphere",
                              {side * w, t.cabRoof + model_.roofRise + 0.05f, t.cabFront - 0.3f},
                              {0.14f, 0.1f, 0.14f}, PrefabParts::Lamp({1.0f, 0.6f, 0.1f})));
    }
    return cab;
}

// The group's origin lies on the cab floor and the parts are placed relative to it, so x alone
// shifts the whole seat. The parts stack up from there: the base ends at 0.5, where the cushion,
// 0.16 thick and centred at 0.58, begins.
Json CabinBuilder::Seat(const std::string& name, float x) const {
    const TruckLayout& t = layout_;
    const float z = t.driverZ + 0.15f;
    Json seat = PrefabParts::Group(name, "Truck", {x, t.cabFloor, z});
    const Json& cloth = kSeat;
    PrefabParts::AddChild(seat, PrefabParts::Part("Base", "Truck", "Cube", {0, 0.25f, 0},
                                                  {0.45f, 0.5f, 0.45f}, PrefabParts::Paint(kDark)));
    PrefabParts::AddChild(seat, PrefabParts::Part("Cushion", "Truck", "Cube", {0, 0.58f, 0.02f},
                                                  {0.58f, 0.16f, 0.58f}, cloth));
    // Back and headrest share the tilt of -12 degrees, which leans them away from the windshield;
    // change both together.
    PrefabParts::AddChild(seat, PrefabParts::Part("Back", "Truck", "Cube", {0, 1.05f, -0.3f},
                                                  {0.58f, 0.85f, 0.14f}, cloth, {-12, 0, 0}));
    PrefabParts::AddChild(seat, PrefabParts::Part("Headrest", "Truck", "Cube", {0, 1.6f, -0.38f},
                                                  {0.34f, 0.22f, 0.12f}, cloth, {-12, 0, 0}));
    return seat;
}

// Rim, spokes and hub are built flat in the group's xy plane; the group's own tilt of 55 degrees
// then leans the whole wheel.
Json CabinBuilder::SteeringWheel() const {
    const TruckLayout& t = layout_;
    // The wheel turns about its own z axis, which runs down the column into the dashboard.
    Json wheel = PrefabParts::Group(
        "SteeringWheel", "Truck", {t.driverX, t.cabFloor + 1.05f, t.cabFront - 0.75f}, {55, 0, 0});
    wheel = PrefabParts::WithId("steering-wheel", wheel);
    const Json black = PrefabParts::Paint(kDark);
    constexpr float kRadius = 0.23f;
    constexpr int kSegments = 16;
    // Sixteen straight blocks make the ring. Each is turned by its own angle so that its long y
    // side follows the circle, and is 15 % longer than its share of it, about 0.104 instead of
    // 0.090, to close the gaps at the joints.
    for (int i = 0; i < kSegments; ++i) {
        const float a = static_cast<float>(i) * 2 * 3.14159265f / kSegments;
        PrefabParts::AddChild(
            wheel, PrefabParts::Part(
                       "Rim", "Truck", "Cube", {kRadius * std::cos(a), kRadius * std::sin(a), 0},
                       {0.045f, 2 * 3.14159265f * kRadius / kSegments * 1.15f, 0.045f}, black,
                       {0, 0, a * 57.29578f}));
    }
    for (float angle : {0.0f, 120.0f, 240.0f}) {
        // A spoke is long along y, so its direction is its turn less 90 degrees: turn 0 puts the
        // centre at (0, -0.115), pointing straight down, and the other two point up at 30 and 150
        // degrees.
        const float a = (angle - 90) / 57.29578f;
        PrefabParts::AddChild(
            wheel,
            PrefabParts::Part("Spoke", "Truck", "Cube",
                              {kRadius * 0.5f * std::cos(a), kRadius * 0.5f * std::sin(a), 0},
                              {0.04f, kRadius, 0.02f}, black, {0, 0, angle}));
    }
    PrefabParts::AddChild(wheel, PrefabParts::Part("Hub", "Truck", "Cylinder", {0, 0, 0},
                                                   {0.1f, 0.05f, 0.1f}, kChrome, {90, 0, 0}));
    return wheel;
}

// Most parts go straight onto the cab passed in, but the console is returned, so the caller has to
// add the result itself.
Json CabinBuilder::Dashboard(Json& cab) const {
    const std::string L = "Truck";
    const TruckLayout& t = layout_;
    const float w = model_.width - 2 * kPanel;
    const float front = t.cabFront - kPanel;
    const float dashY = t.beltLine - 0.05f;
    auto add = [&](Json part) { PrefabParts::AddChild(cab, std::move(part)); };
    // A sloping top under the windshield, a face leaning towards the seats and a knee roll.
    add(PrefabParts::Part("DashTop", L, "Cube", {0, dashY + 0.1f, front - 0.3f}, {w, 0.08f, 0.6f},
                          kDash, {-7, 0, 0}));
    add(PrefabParts::Part("DashFace", L, "Cube", {0, dashY - 0.1f, front - 0.58f},
                          {w, 0.34f, 0.08f}, kDash, {14, 0, 0}));
    add(PrefabParts::Part("KneeRoll", L, "Cylinder", {0, dashY - 0.28f, front - 0.56f},
                          {0.14f, w, 0.14f}, kDash, {0, 0, 90}));
    // The centre stack turns towards the driver; its screen is lit.
    const float stackX = 0.08f;
    Json stack =
        PrefabParts::Group("CentreStack", L, {stackX, dashY - 0.12f, front - 0.63f}, {10, -14, 0});
    PrefabParts::AddChild(
        stack, PrefabParts::Part("Panel", L, "Cube", {0, 0, 0}, {0.46f, 0.4f, 0.06f}, kDash));
    // The panel's face towards the seats lies at z -0.03. The screen reaches to -0.037, so it
    // stands just proud of the panel instead of vanishing inside.
    PrefabParts::AddChild(
        stack, PrefabParts::Part("Screen", L, "Cube", {0, 0.06f, -0.032f}, {0.32f, 0.18f, 0.01f},
                                 PrefabParts::Lamp(kScreen)));
    for (float x : {-0.12f, 0.0f, 0.12f}) {
        PrefabParts::AddChild(stack, PrefabParts::Part("Knob", L, "Cylinder", {x, -0.12f, -0.03f},
                                                       {0.05f, 0.03f, 0.05f}, kChrome, {90, 0, 0}));
    }
    add(std::move(stack));
    // Air vents with bright rims at both ends and either side of the stack.
    for (float x : {-w * 0.5f + 0.16f, stackX - 0.3f, stackX + 0.3f, w * 0.5f - 0.16f}) {
        add(PrefabParts::Part("Vent", L, "Cube", {x, dashY + 0.01f, front - 0.61f},
                              {0.16f, 0.07f, 0.03f}, kChrome, {14, 0, 0}));
    }
    // The mirrored driverX keeps the glovebox on the passenger's side whichever side the driver
    // sits.
    add(PrefabParts::Part("Glovebox", L, "Cube", {-t.driverX, dashY - 0.12f, front - 0.62f},
                          {0.5f, 0.16f, 0.02f}, PrefabParts::Paint(kInterior), {14, 0, 0}));
    return PrefabParts::Part("Console", L, "Cube", {stackX, t.cabFloor + 0.35f, front - 0.45f},
                             {0.4f, 0.7f, 0.45f}, PrefabParts::Paint(kDark));
}

Json CabinBuilder::Internal() const {
    const std::string L = "Truck";
    const TruckLayout& t = layout_;
    // Inner sizes stop at the shell's panels: 2.5 outside leaves 2.34 inside.
    const float w = model_.width - 2 * kPanel, len = model_.cabLength - 2 * kPanel;
    const float midZ = (t.cabFront + t.cabBack) * 0.5f;
    const float upper = t.cabRoof - t.beltLine;
    const float upperY = (t.beltLine + t.cabRoof) * 0.5f;
    const Json panel = PrefabParts::Paint(kInterior);
    const Json dark = PrefabParts::Paint(kDark);

    Json cab = PrefabParts::Group("CabinInternal", L);
    auto add = [&](Json part) { PrefabParts::AddChild(cab, std::move(part)); };
    add(PrefabParts::Part("Floor", L, "Cube", {0, t.cabFloor, midZ}, {w, 0.05f, len}, dark));
    // Centred 0.03 below the roof panel and 0.05 thick, the lining clears the panel by 0.005, so
    // their surfaces do not coincide; the back panel keeps the same distance from the back wall.
    add(PrefabParts::Part("Headliner", L, "Cube", {0, t.cabRoof - kPanel - 0.03f, midZ},
                          {w, 0.05f, len}, PrefabParts::Paint(kHeadliner)));
    add(PrefabParts::Part("BackPanel", L, "Cube",
                          {0, (t.cabFloor + t.cabRoof) * 0.5f, t.cabBack + kPanel + 0.03f},
                          {w, t.cabRoof - t.cabFloor, 0.05f}, panel));
    add(PrefabParts::Part("SunVisor", L, "Cube",
                          {t.driverX, t.cabRoof - kPanel - 0.09f, t.cabFront - kPanel - 0.16f},
                          {0.62f, 0.02f, 0.24f}, PrefabParts::Paint(kHeadliner), {-18, 0, 0}));
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (w * 0.5f - 0.03f);
        add(PrefabParts::Part("DoorPanel", L, "Cube", {x, (t.cabFloor + t.beltLine) * 0.5f, midZ},
                              {0.05f, t.beltLine - t.cabFloor, len}, panel));
        add(PrefabParts::Part("Pillar", L, "Cube",
                              {side * (w * 0.5f - kInnerPillar * 0.5f), upperY,
                               t.cabFront - kPanel - kInnerPillar * 0.5f},
                              {kInnerPillar, upper, kInnerPillar}, panel));
        // The side windows' faint sheen from inside: unlit, unshadowed and only over the
        // opening. The windshield has none, as it would cover most of the cab view.
        add(PrefabParts::Unshadowed(PrefabParts::Part(
            "SideGlass", L, "Quad", {side * (w * 0.5f - 0.01f), upperY, midZ},
            {len - 2 * kPillar, upper - kPanel, 1}, "TruckInnerGlass", {0, 90 * side, 0})));
    }
    const InstrumentCluster cluster(t, DriverEye());
    add(Dashboard(cab));
    add(cluster.Pod(t.beltLine + 0.12f));
    add(cluster.Build());
    // The column has to point along the wheel's axis. A cylinder is long along y and the wheel
    // turns about z, so the column's tilt is the wheel's less 90 degrees: 55 - 90 = -35.
    add(PrefabParts::Part("Column", L, "Cylinder",
                          {t.driverX, t.cabFloor + 0.85f, t.cabFront - 0.61f},
                          {0.08f, 0.45f, 0.08f}, dark, {-35, 0, 0}));
    add(SteeringWheel());
    add(Seat("DriverSeat", t.driverX));
    add(Seat("PassengerSeat", -t.driverX));
    add(PrefabParts::Part("Bunk", L, "Cube", {0, t.cabFloor + 0.45f, t.cabBack + kPanel + 0.35f},
                          {w, 0.12f, 0.6f}, kSeat));
    // Comes last because a part added after this call would miss it.
    PrefabParts::WithoutShadows(cab);
    return cab;
}

}  // namespace game
