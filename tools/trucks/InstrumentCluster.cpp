// Dials, needles, gear display and signal lamps of the cluster. In the cluster's own space x
// runs right, y up and +z away from the driver, so a needle turned by (0, 0, -angle) moves
// clockwise as the driver sees it.
#include "InstrumentCluster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CabinLampNames.h"

namespace game {
namespace {

// Degrees in one radian: Around divides by it before calling sin and cos, and the constructor
// multiplies the result of atan2 by it.
constexpr float kDegrees = 57.29578f;
constexpr float kDialRadius = 0.11f;
constexpr float kDialSpacing = 0.15f;  // from the middle to each dial's centre
const Colour kHousing{0.07f, 0.07f, 0.08f};
const Json kShroud = "TruckDashboard";  // the pod and hood in the dashboard's own plastic
const Colour kFace{0.05f, 0.06f, 0.09f};
const Colour kMark{0.92f, 0.94f, 0.96f};
const Colour kRedZone{0.95f, 0.2f, 0.12f};
const Colour kNeedle{1.0f, 0.35f, 0.08f};
const Colour kBezel{0.62f, 0.64f, 0.68f};
const Colour kGear{1.0f, 0.72f, 0.25f};
const Colour kLampOff{0.5f, 0.5f, 0.5f};

// A point `radius` from `pivot` at `angle` degrees clockwise from up.
Vec Around(Vec pivot, float angle, float radius) {
    // Sine goes to x and cosine to y, the reverse of the usual order, so that 0 points up and 90
    // points right. Angles are therefore the same clockwise degrees that the marks use, and a part
    // placed here takes -angle about z to stay radial.
    const float a = angle / kDegrees;
    return pivot + Vec{radius * std::sin(a), radius * std::cos(a), 0};
}

}  // namespace

InstrumentCluster::InstrumentCluster(const TruckLayout& layout, Vec driverEye)
    : layout_(layout), eye_(driverEye) {
    // Below the eye and ahead of the wheel's rim, where the driver's view reaches it, but short
    // of the windshield.
    const float z = std::min(eye_.z + 0.85f, layout_.cabFront - 0.3f);
    centre_ = {eye_.x, eye_.y - 0.3f, z};
    // Leans the cluster back until its face is square to the line from the eye, so centre_ must be
    // set first. With the full 0.85 ahead and 0.3 down this gives about 19.4 degrees; where
    // cabFront limits the distance to 0.7 it grows to about 23.2. The eye has to be more than 0.3
    // behind cabFront for the cluster to lie ahead of it.
    tilt_ = std::atan2(eye_.y - centre_.y, centre_.z - eye_.z) * kDegrees;
}

// Builds one dial around its own origin, layered by z: smaller values are nearer the driver, so
// bezel, face, marks, text and needle each lie in front of the one before. pivotY, reach and unitY
// are fractions of kDialRadius, which lets the tachometer swing about a point below its middle
// with a scale wider than its face's radius.
Json InstrumentCluster::MakeDial(const Dial& dial) const {
    const std::string L = "Truck";
    Json g = PrefabParts::Group(dial.name, L, {dial.x, 0, 0});
    auto add = [&](Json part) { PrefabParts::AddChild(g, std::move(part)); };
    // The turn of 90 about x lays the cylinder's axis along z, so its flat end faces the driver.
    // It is 0.016 wider than the face and shows as a ring 0.008 broad.
    add(PrefabParts::Part("Bezel", L, "Cylinder", {0, 0, 0.012f},
                          {2 * kDialRadius + 0.016f, 0.012f, 2 * kDialRadius + 0.016f},
                          PrefabParts::Paint(kBezel), {90, 0, 0}));
    add(PrefabParts::Part("Face", L, "Cylinder", {0, 0, 0.004f},
                          {2 * kDialRadius, 0.008f, 2 * kDialRadius}, PrefabParts::Lamp(kFace),
                          {90, 0, 0}));
    const Vec pivot{0, dial.pivotY * kDialRadius, -0.001f};
    const float reach = dial.reach * kDialRadius;
    // The loop includes both ends of the scale, so labels needs steps + 1 entries: 6 steps take 7
    // labels. The end mark is red and has no minor mark after it.
    for (int i = 0; i <= dial.steps; ++i) {
        const float major = dial.firstAngle + dial.stepAngle * static_cast<float>(i);
        const bool last = i == dial.steps;
        const Json mark = PrefabParts::Lamp(last ? kRedZone : kMark);
        add(PrefabParts::Part("Mark", L, "Cube", Around(pivot, major, reach),
                              {0.006f, 0.022f, 0.002f}, mark, {0, 0, -major}));
        if (!last) {
            const float minor = major + dial.stepAngle * 0.5f;
            add(PrefabParts::Part("Mark", L, "Cube", Around(pivot, minor, reach + 0.004f),
                                  {0.003f, 0.012f, 0.002f}, PrefabParts::Lamp(kMark),
                                  {0, 0, -minor}));
        }
        // A null or empty label leaves its mark without a number, as the tachometer does at every
        // odd 500 rpm.
        if (dial.labels[i] && *dial.labels[i]) {
            add(PrefabParts::Label("Number", L,
                                   Around(pivot, major, reach - 0.03f) - Vec{0, 0, 0.001f},
                                   dial.labels[i], 0.02f, kMark));
        }
    }
    add(PrefabParts::Label("Unit", L, {0, dial.unitY * kDialRadius, -0.002f}, dial.unit, 0.014f,
                           kMark));
    // The group's origin is the pivot, so turning the object with this id swings the pointer about
    // it. It is built unturned, pointing straight up, not at the scale's zero.
    Json needle = PrefabParts::WithId(dial.needleId,
                                      PrefabParts::Group("Needle", L, pivot - Vec{0, 0, 0.005f}));
    // Centred 0.033 above the pivot and 0.1045 long, the pointer reaches about 0.085 up and leaves
    // a short tail of 0.019 below.
    PrefabParts::AddChild(
        needle,
        PrefabParts::Part("Pointer", L, "Cube", {0, kDialRadius * 0.3f, 0},
                          {0.007f, kDialRadius * 0.95f, 0.003f}, PrefabParts::Lamp(kNeedle)));
    PrefabParts::AddChild(
        needle, PrefabParts::Part("Cap", L, "Cylinder", {0, 0, -0.003f}, {0.026f, 0.006f, 0.026f},
                                  PrefabParts::Lamp(kHousing), {90, 0, 0}));
    // The needle is moved away here, so its children have to be attached before this.
    add(std::move(needle));
    return g;
}

Json InstrumentCluster::SignalLamp(const char* name, const char* material, float side) const {
    const std::string L = "Truck";
    // Head and shaft carry the same named material, so both halves of the arrow go by one name.
    const Json lamp = PrefabParts::Named(material, PrefabParts::Lamp(kLampOff));
    // An arrow: a diamond for its head and a bar for its shaft, pointing to `side`.
    Json g = PrefabParts::Group(name, L, {side * 0.022f, 0.075f, -0.002f});
    // `side` is -1 for left and 1 for right; it mirrors the offsets of the lamp, head and shaft,
    // while the diamond itself is symmetrical and needs no mirroring.
    PrefabParts::AddChild(g, PrefabParts::Part("Head", L, "Cube", {side * 0.006f, 0, 0},
                                               {0.014f, 0.014f, 0.002f}, lamp, {0, 0, 45}));
    PrefabParts::AddChild(g, PrefabParts::Part("Shaft", L, "Cube", {-side * 0.004f, 0, 0},
                                               {0.016f, 0.007f, 0.002f}, lamp));
    return g;
}

Json InstrumentCluster::GearDisplay() const {
    const std::string L = "Truck";
    Json g = PrefabParts::Group("GearDisplay", L, {0, -0.04f, 0});
    PrefabParts::AddChild(
        g, PrefabParts::Part("Screen", L, "Cube", {0, 0, 0.001f}, {0.07f, 0.07f, 0.004f},
                             PrefabParts::Lamp({0.02f, 0.02f, 0.03f})));
    // Lies just in front of the screen, whose near surface is at -0.001, and shows N until the
    // object with this id is given another text.
    Json text = PrefabParts::Label("TextGearPosition", L, {0, 0, -0.003f}, "N", 0.045f, kGear);
    PrefabParts::AddChild(g, PrefabParts::WithId(cabin_lamps::kGearText, text));
    return g;
}

// Fills the space between the dashboard and the cluster. It is placed in the same space as
// centre_, not the tilted one, and Build does not include it, so the caller has to add it
// separately.
Json InstrumentCluster::Pod(float dashTop) const {
    const float top = centre_.y - 0.1f;
    // With dashTop 1.2 and the centre at 1.4, the top is 1.3, giving a box 0.1 high centred at
    // 1.25. The minimum of 0.02 keeps the height positive when the dashboard reaches that top or
    // passes it.
    return PrefabParts::Part("ClusterPod", "Truck", "Cube",
                             {centre_.x, (dashTop + top) * 0.5f, centre_.z + 0.06f},
                             {0.6f, std::max(top - dashTop, 0.02f), 0.14f}, kShroud);
}

Json InstrumentCluster::Build() const {
    namespace names = cabin_lamps;
    const std::string L = "Truck";
    Json cluster = PrefabParts::Group("InstrumentCluster", L, centre_, {tilt_, 0, 0});
    auto add = [&](Json part) { PrefabParts::AddChild(cluster, std::move(part)); };
    add(PrefabParts::Part("Housing", L, "Cube", {0, 0, 0.05f}, {0.64f, 0.27f, 0.08f}, kShroud));
    // Rests on the housing's upper edge at 0.135 and juts 0.12 towards the driver beyond its
    // front, like a hood over the dials.
    add(PrefabParts::Part("Visor", L, "Cube", {0, 0.15f, -0.03f}, {0.68f, 0.03f, 0.16f}, kShroud));
    // Speedometer left of the gear display, tachometer right; both scales read clockwise.
    add(MakeDial({"Speedometer",
                  names::kSpeedometerNeedle,
                  -kDialSpacing,
                  names::kSpeedoZeroAngle,
                  20 * names::kSpeedoDegreesPerKmh,
                  6,
                  {"0", "20", "40", "60", "80", "100", "120"},
                  "km/h",
                  0,
                  0.82f,
                  -0.45f}));
    // Six marks 500 rpm apart run from 0 to 2500. The constant is rpm per degree, so the step is
    // divided by it, where the speedometer multiplies. Changing either scale constant in
    // cabin_lamps moves the marks, so whatever turns the needle must use the same value.
    add(MakeDial({"Tachometer",
                  names::kTachometerNeedle,
                  kDialSpacing,
                  names::kTachoZeroAngle,
                  500 / names::kTachoRpmPerDegree,
                  5,
                  {"0", "", "1", "", "2", ""},
                  "x1000 rpm",
                  -0.45f,
                  1.25f,
                  0.2f}));
    add(GearDisplay());
    add(SignalLamp("SignalLampLeft", names::kSignalLampLeft, -1));
    add(SignalLamp("SignalLampRight", names::kSignalLampRight, 1));
    Json click = PrefabParts::WithId(names::kIndicatorClick,
                                     PrefabParts::Group("IndicatorClick", L, {0, 0, 0.05f}));
    // playOnAwake is off so the click stays silent on loading and sounds only when something plays
    // it.
    click["components"] = Json::array(
        {{{"type", "AudioSource"},
          {"fields",
           {{"clip", "Sounds/IndicatorClick.wav"}, {"playOnAwake", false}, {"volume", 0.7}}}}});
    add(std::move(click));
    return cluster;
}

}  // namespace game
