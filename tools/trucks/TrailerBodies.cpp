// Body work of the three trailers. The body colour is "Paint02" and the stripes "Paint01", as
// on the trucks, so the paint shop's look could carry over.
#include "TrailerBodies.h"

#include <string>
#include <vector>

namespace game {
namespace {

// Builds the visible body of a trailer as one "TrailerBody" group, filled by the builder that
// matches the model's body type. Each builder takes its lengths, heights and colours from the
// model and its reference planes from the layout, then appends parts straight to the group it is
// given. Positions are in the trailer's frame, with z growing from the back of the body to its
// front and `side` mirroring parts across x. ContourTape is shared by all three builders. Parts
// are layered by offsets of a few millimetres, so moving one surface usually means moving those
// that lie on it.
const Json kBright = "TruckBrightMetal";
const Json kGrille = "TruckGrille";
const Colour kTrim{0.16f, 0.16f, 0.17f};
const Colour kDoor{0.86f, 0.86f, 0.84f};
const Colour kWood{0.58f, 0.42f, 0.24f};
const Colour kDarkWood{0.42f, 0.3f, 0.17f};
const Colour kTapeRed{0.85f, 0.1f, 0.08f};
const Colour kTapeWhite{0.95f, 0.95f, 0.95f};
const Colour kHazard{0.95f, 0.5f, 0.05f};
const Colour kSteelPipe{0.42f, 0.44f, 0.47f};

}  // namespace

// A body value without a case adds nothing and leaves the group empty.
Json TrailerBodies::Body() const {
    Json body = PrefabParts::Group("TrailerBody", "Truck");
    switch (model_.body) {
        case TrailerBody::Box: Box(body); break;
        case TrailerBody::Tank: Tank(body); break;
        case TrailerBody::Flatbed: Flatbed(body); break;
    }
    return body;
}

void TrailerBodies::ContourTape(Json& body, float y, float halfWidth) const {
    // The count is cut to a whole number and the pitch then stretched to fill the length: 13.6 m
    // gives 27 pieces at about 0.504 m. A body shorter than 0.5 m gives no pieces, and the loop
    // never uses the pitch.
    const int pieces = static_cast<int>(model_.bodyLength / 0.5f);
    const float pitch = model_.bodyLength / static_cast<float>(pieces);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < pieces; ++i) {
            const Colour& c = i % 2 == 0 ? kTapeRed : kTapeWhite;
            const float z = layout_.bodyBack + pitch * (static_cast<float>(i) + 0.5f);
            // The strip is 0.01 thick and centred 0.006 out, so its inner face clears `halfWidth`
            // by 0.001 and does not flicker against the wall. Pass the half width of the outermost
            // surface at that height. The 0.96 leaves a thin gap between colours.
            PrefabParts::AddChild(
                body,
                PrefabParts::Part("Tape", "Truck", "Cube", {side * (halfWidth + 0.006f), y, z},
                                  {0.01f, 0.05f, pitch * 0.96f}, PrefabParts::Lamp(c)));
        }
    }
}

void TrailerBodies::Box(Json& body) const {
    const TrailerLayout& t = layout_;
    const float w = TrailerLayout::kWidth, h = model_.bodyHeight, len = model_.bodyLength;
    // `top` leaves out the 0.12 floor: the box stands on the floor and really ends at top + 0.12,
    // which is where the roof sheet begins.
    const float base = t.frameTop, mid = t.bodyMid, top = base + h;
    const Json paint = PrefabParts::Named("Paint02", PrefabParts::Gloss(model_.bodyPaint));
    const Json stripe = PrefabParts::Named("Paint01", PrefabParts::Gloss(model_.paint));
    const Json trim = PrefabParts::Paint(kTrim);
    auto add = [&](Json part) { PrefabParts::AddChild(body, std::move(part)); };
    add(PrefabParts::Part("Floor", "Truck", "Cube", {0, base + 0.06f, mid}, {w, 0.12f, len}, trim));
    add(PrefabParts::Part("Box", "Truck", "Cube", {0, base + 0.12f + h * 0.5f, mid},
                          {w - 0.04f, h, len - 0.06f}, paint));
    add(PrefabParts::Part("Roof", "Truck", "Cube", {0, top + 0.14f, mid},
                          {w - 0.08f, 0.04f, len - 0.1f},
                          PrefabParts::Paint({0.82f, 0.83f, 0.84f})));
    // Aluminium rails round the top and bottom edges and posts at the corners.
    for (float side : {-1.0f, 1.0f}) {
        // This x is the face of the box's side wall, as the box is 0.04 narrower than the trailer.
        // Rails and posts centred on it stand half inside the wall and half out.
        const float x = side * (w * 0.5f - 0.02f);
        add(PrefabParts::Part("TopRail", "Truck", "Cube", {x, top + 0.1f, mid}, {0.06f, 0.1f, len},
                              kBright));
        add(PrefabParts::Part("BottomRail", "Truck", "Cube", {x, base + 0.16f, mid},
                              {0.06f, 0.12f, len}, kBright));
        for (float end : {-1.0f, 1.0f}) {
            add(PrefabParts::Part("CornerPost", "Truck", "Cube",
                                  {x, base + 0.12f + h * 0.5f, mid + end * (len * 0.5f - 0.04f)},
                                  {0.08f, h + 0.05f, 0.1f}, kBright));
        }
        // A broad band of the stripe colour and a fine line above it.
        add(PrefabParts::Part("Band", "Truck", "Cube", {x + side * 0.006f, base + h * 0.3f, mid},
                              {0.02f, 0.5f, len - 0.3f}, stripe));
        add(PrefabParts::Part("Pinstripe", "Truck", "Cube",
                              {x + side * 0.006f, base + h * 0.3f + 0.38f, mid},
                              {0.02f, 0.07f, len - 0.3f}, stripe));
        // Side panels' seams.
        for (int i = 1; i < 6; ++i) {
            // Five seams split the side into six equal panels; the two ends are left to the corner
            // posts.
            const float z = t.bodyBack + len * static_cast<float>(i) / 6.0f;
            add(PrefabParts::Part(
                "Seam", "Truck", "Cube", {x + side * 0.004f, base + 0.12f + h * 0.5f, z},
                {0.015f, h - 0.1f, 0.035f}, PrefabParts::Paint({0.7f, 0.71f, 0.72f})));
        }
    }
    ContourTape(body, base + 0.3f, w * 0.5f);
    // Two rear doors with their lock bars, hinges and handles.
    const float doorZ = t.bodyBack - 0.01f;
    // Each door runs from x = 0.02 to w / 2 - 0.08, which leaves a 0.04 slit in the middle for the
    // DoorGap strip. Going rearward means a smaller z, so fittings subtract from `doorZ` to stand
    // proud of the door.
    for (float side : {-1.0f, 1.0f}) {
        add(PrefabParts::Part("Door", "Truck", "Cube",
                              {side * (w * 0.25f - 0.03f), base + 0.12f + h * 0.5f, doorZ},
                              {w * 0.5f - 0.1f, h - 0.1f, 0.03f}, PrefabParts::Paint(kDoor)));
        for (float k : {0.22f, 0.78f}) {
            const float x = side * w * 0.5f * k;
            add(PrefabParts::Part("LockBar", "Truck", "Cylinder",
                                  {x, base + 0.12f + h * 0.5f, doorZ - 0.04f},
                                  {0.045f, h - 0.2f, 0.045f}, kBright));
            // Half its 0.16 length is added outwards, so the handle starts at the lock bar's axis
            // and points to the trailer's side.
            add(PrefabParts::Part("Handle", "Truck", "Cube",
                                  {x + side * 0.08f, base + h * 0.45f, doorZ - 0.07f},
                                  {0.16f, 0.04f, 0.03f}, kBright));
        }
        for (float k : {0.15f, 0.5f, 0.85f}) {
            // Centred on the door's outer edge, so it bridges the door and the corner post.
            add(PrefabParts::Part("Hinge", "Truck", "Cube",
                                  {side * (w * 0.5f - 0.08f), base + 0.12f + h * k, doorZ - 0.03f},
                                  {0.12f, 0.07f, 0.04f}, kBright));
        }
    }
    add(PrefabParts::Part("DoorGap", "Truck", "Cube", {0, base + 0.12f + h * 0.5f, doorZ - 0.02f},
                          {0.03f, h - 0.1f, 0.01f}, trim));
    // A wind deflector on the front wall, and the company's name on the doors.
    add(PrefabParts::Part("FrontCap", "Truck", "Cube", {0, top - 0.15f, t.bodyFront + 0.06f},
                          {w - 0.2f, 0.35f, 0.1f}, stripe));
    // A label reads from its -z side, so on the rear doors it needs no turn. It floats 0.015
    // behind the door's face.
    add(PrefabParts::Label("DoorName", "Truck", {0, base + h * 0.72f, doorZ - 0.03f}, "LONGHAUL",
                           0.22f, model_.paint));
}

void TrailerBodies::Tank(Json& body) const {
    const TrailerLayout& t = layout_;
    // For a tank the model's body height is the barrel's diameter.
    const float d = model_.bodyHeight, len = model_.bodyLength, mid = t.bodyMid;
    const float axisY = t.frameTop + 0.2f + d * 0.5f;
    // The barrel is shortened to make room for the domed ends. Each dome is 0.45 d deep and
    // centred on the barrel's end, so it sticks out 0.225 d. With d = 2 and len = 10 the barrel is
    // 9 long and the whole tank 9.9, just inside the body length.
    const float barrel = len - d * 0.5f;
    const Json paint = PrefabParts::Named("Paint02", PrefabParts::Gloss(model_.bodyPaint));
    const Json stripe = PrefabParts::Named("Paint01", PrefabParts::Gloss(model_.paint));
    const Json trim = PrefabParts::Paint(kTrim);
    auto add = [&](Json part) { PrefabParts::AddChild(body, std::move(part)); };
    // A cylinder's length lies along its local y, so a quarter turn about x lays it along the
    // trailer.
    add(PrefabParts::Part("Tank", "Truck", "Cylinder", {0, axisY, mid}, {d, barrel, d}, paint,
                          {90, 0, 0}));
    for (float end : {1.0f, -1.0f}) {
        add(PrefabParts::Part("TankEnd", "Truck", "Sphere", {0, axisY, mid + end * barrel * 0.5f},
                              {d, d, d * 0.45f}, paint));
    }
    for (float k : {-0.42f, -0.14f, 0.14f, 0.42f}) {
        // The bands stand 0.015 off the barrel and the side stripe 0.014, so a band stays on top
        // where the two cross.
        add(PrefabParts::Part("Band", "Truck", "Cylinder", {0, axisY, mid + k * barrel},
                              {d + 0.03f, 0.1f, d + 0.03f}, kBright, {90, 0, 0}));
    }
    for (float side : {-1.0f, 1.0f}) {
        add(PrefabParts::Part("Stripe", "Truck", "Cube", {side * (d * 0.5f + 0.004f), axisY, mid},
                              {0.02f, 0.32f, barrel * 0.78f}, stripe));
        // Cradles carry the barrel on the frame.
        for (float k : {-0.35f, 0.0f, 0.35f}) {
            add(PrefabParts::Part("Cradle", "Truck", "Cube",
                                  {side * d * 0.3f, t.frameTop + 0.15f, mid + k * len},
                                  {0.22f, 0.3f, 0.16f}, trim, {0, 0, side * -20}));
        }
        // Handrail posts folded beside the walkway.
        for (float k : {-0.4f, -0.13f, 0.13f, 0.4f}) {
            add(PrefabParts::Part("RailPost", "Truck", "Cube",
                                  {side * 0.36f, axisY + d * 0.5f + 0.2f, mid + k * barrel},
                                  {0.04f, 0.36f, 0.04f}, kBright));
        }
        // Centred at the height where the posts end, and a little longer than their spread: 0.41
        // of the barrel each way against 0.4.
        add(PrefabParts::Part("HandRail", "Truck", "Cube",
                              {side * 0.36f, axisY + d * 0.5f + 0.38f, mid},
                              {0.04f, 0.04f, barrel * 0.82f}, kBright));
        // Hose tubes along the frame.
        add(PrefabParts::Part(
            "HoseTube", "Truck", "Cylinder",
            {side * (TrailerLayout::kWidth * 0.5f - 0.12f), t.frameTop - 0.05f, mid + len * 0.12f},
            {0.16f, len * 0.5f, 0.16f}, kBright, {90, 0, 0}));
    }
    add(PrefabParts::Part("Walkway", "Truck", "Cube", {0, axisY + d * 0.5f + 0.02f, mid},
                          {0.55f, 0.04f, barrel * 0.85f}, kGrille));
    for (float k : {-0.3f, 0.0f, 0.3f}) {
        add(PrefabParts::Part("Manhole", "Truck", "Cylinder",
                              {0, axisY + d * 0.5f + 0.06f, mid + k * barrel}, {0.5f, 0.12f, 0.5f},
                              kBright));
    }
    // Ladder up the back, valves and the hazard plate below.
    const float back = mid - barrel * 0.5f - d * 0.22f;
    for (float x : {0.55f, 0.9f}) {
        add(PrefabParts::Part("LadderRail", "Truck", "Cube", {x, axisY, back - 0.08f},
                              {0.04f, d + 0.3f, 0.04f}, kBright));
    }
    for (int i = 0; i < 6; ++i) {
        // Rungs are centred between the rails at 0.55 and 0.9 and are as wide as the distance
        // between them. Their number and spacing are fixed, so the top one is 1.7 above the
        // barrel's underside whatever the diameter; the rails reach d + 0.15 above it, so a tank
        // under about 1.55 would need fewer.
        add(PrefabParts::Part(
            "Rung", "Truck", "Cube",
            {0.725f, axisY - d * 0.5f + 0.2f + 0.3f * static_cast<float>(i), back - 0.08f},
            {0.35f, 0.03f, 0.03f}, kBright));
    }
    for (float x : {-0.35f, 0.0f}) {
        add(PrefabParts::Part("Valve", "Truck", "Cylinder",
                              {x, t.frameTop - 0.05f, t.bodyBack + 0.15f}, {0.14f, 0.3f, 0.14f},
                              kBright, {90, 0, 0}));
    }
    add(PrefabParts::Part("HazardPlate", "Truck", "Cube", {-0.6f, axisY - 0.2f, back - 0.02f},
                          {0.4f, 0.3f, 0.02f}, PrefabParts::Paint(kHazard)));
    // Shares the plate's x and y and sits 0.005 behind its rear face, so the two must be moved
    // together.
    add(PrefabParts::Label("HazardCode", "Truck", {-0.6f, axisY - 0.2f, back - 0.035f}, "33\n1203",
                           0.09f, {0.05f, 0.05f, 0.05f}));
    // A cabinet for the hoses between the drawbar and the wheels.
    add(PrefabParts::Part(
        "Cabinet", "Truck", "Cube",
        {TrailerLayout::kWidth * 0.5f - 0.3f, t.frameBottom - 0.2f, t.bodyFront - 1.0f},
        {0.5f, 0.45f, 1.0f}, stripe));
    // The half width matches the face of the side skirt added next, at the same height, so the
    // tape lies on the skirt.
    ContourTape(body, t.frameTop - 0.12f, TrailerLayout::kWidth * 0.5f - 0.02f);
    add(PrefabParts::Part("SideSkirt", "Truck", "Cube", {0, t.frameTop - 0.12f, mid},
                          {TrailerLayout::kWidth - 0.04f, 0.2f, len - 0.2f}, trim));
}

void TrailerBodies::Flatbed(Json& body) const {
    const TrailerLayout& t = layout_;
    const float w = TrailerLayout::kWidth, len = model_.bodyLength, mid = t.bodyMid;
    // The planks' upper surface: they are 0.08 thick and centred 0.04 below it. Everything loaded
    // on the flatbed is measured up from here.
    const float deck = t.frameTop + 0.12f;
    const Json paint = PrefabParts::Named("Paint02", PrefabParts::Gloss(model_.bodyPaint));
    const Json stripe = PrefabParts::Named("Paint01", PrefabParts::Gloss(model_.paint));
    auto add = [&](Json part) { PrefabParts::AddChild(body, std::move(part)); };
    // Planks across the whole deck, every other one a little darker.
    const int planks = 10;
    for (int i = 0; i < planks; ++i) {
        // The planks share the width left between the two 0.08 side beams. Each is 0.01 narrower
        // than its share, which shows as a joint.
        const float x = -w * 0.5f + 0.08f + (w - 0.16f) * (static_cast<float>(i) + 0.5f) / planks;
        add(PrefabParts::Part("Plank", "Truck", "Cube", {x, deck - 0.04f, mid},
                              {(w - 0.16f) / planks - 0.01f, 0.08f, len - 0.1f},
                              PrefabParts::Paint(i % 2 == 0 ? kWood : kDarkWood)));
    }
    for (float side : {-1.0f, 1.0f}) {
        // Reaches from 0.23 below the deck to 0.03 above it, a low lip along the planks' edge.
        add(PrefabParts::Part("SideBeam", "Truck", "Cube",
                              {side * (w * 0.5f - 0.04f), deck - 0.1f, mid}, {0.08f, 0.26f, len},
                              stripe));
        for (int i = 0; i < 7; ++i) {
            const float z = t.bodyBack + 0.3f + (len - 0.6f) * static_cast<float>(i) / 6.0f;
            add(PrefabParts::Part("StakePocket", "Truck", "Cube",
                                  {side * (w * 0.5f + 0.01f), deck - 0.1f, z}, {0.05f, 0.2f, 0.1f},
                                  kBright));
        }
        ContourTape(body, deck - 0.18f, w * 0.5f + 0.01f);
    }
    add(PrefabParts::Part("RearBeam", "Truck", "Cube", {0, deck - 0.1f, t.bodyBack + 0.04f},
                          {w, 0.26f, 0.08f}, stripe));
    // The headboard: a painted frame with bars that protects the truck from a shifting load.
    const float hb = 1.4f, hbZ = t.bodyFront - 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        add(PrefabParts::Part("HeadboardPost", "Truck", "Cube",
                              {side * (w * 0.5f - 0.06f), deck + hb * 0.5f, hbZ}, {0.1f, hb, 0.1f},
                              paint));
    }
    add(PrefabParts::Part("HeadboardTop", "Truck", "Cube", {0, deck + hb - 0.05f, hbZ},
                          {w, 0.1f, 0.1f}, paint));
    // AddSlats moves the bars forward by their depth of 0.04, so starting 0.02 behind the
    // headboard puts them 0.02 ahead of its middle, still within the depth of the posts.
    PrefabParts::AddSlats(body, "Truck", {0, deck + hb * 0.5f, hbZ - 0.02f},
                          {w - 0.2f, hb - 0.1f, 0.04f}, 6, paint);
    // The load: a bundle of steel pipes chocked at the front, strapped crates behind.
    const float pipeD = 0.3f;
    const float pipesLen = len * 0.45f;
    const float pipesZ = t.bodyFront - 0.3f - pipesLen * 0.5f;
    for (int row = 0; row < 2; ++row) {
        // Both rows are centred on x = 0 at a spacing of 0.32. Five pipes lie from -0.64 to 0.64
        // and four from -0.48 to 0.48, so the upper row falls over the gaps of the lower.
        const int count = row == 0 ? 5 : 4;
        for (int i = 0; i < count; ++i) {
            const float x =
                (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * (pipeD + 0.02f);
            add(PrefabParts::Part(
                "Pipe", "Truck", "Cylinder",
                {x, deck + pipeD * 0.5f + static_cast<float>(row) * pipeD * 0.87f, pipesZ},
                {pipeD, pipesLen, pipeD}, PrefabParts::Paint(kSteelPipe), {90, 0, 0}));
        }
    }
    const float crateLen = 1.1f, crateH = model_.bodyHeight - 0.1f;
    std::vector<float> strapZs = {pipesZ - pipesLen * 0.3f, pipesZ + pipesLen * 0.3f};
    for (int i = 0; i < 3; ++i) {
        // Crates are set from the back at a pitch of 1.18: the first starts 0.3 ahead of the
        // body's back and the third ends 3.76 ahead of it. The body must be long enough to keep
        // that behind the pipes' rear end.
        const float z =
            t.bodyBack + 0.3f + (crateLen + 0.08f) * static_cast<float>(i) + crateLen * 0.5f;
        add(PrefabParts::Part("Crate", "Truck", "Cube", {0, deck + crateH * 0.5f, z},
                              {w - 0.35f, crateH, crateLen}, PrefabParts::Paint(kWood)));
        // The pallet shares the lowest 0.12 of the crate's space and shows only as a rim, 0.025
        // wider on each side and 0.02 longer at each end.
        add(PrefabParts::Part("Pallet", "Truck", "Cube", {0, deck + 0.06f, z},
                              {w - 0.3f, 0.12f, crateLen + 0.04f}, PrefabParts::Paint(kDarkWood)));
        strapZs.push_back(z);
    }
    // Straps over pipes and crates, ratcheted to the side beams.
    for (float z : strapZs) {
        // Whether a strap holds pipes or crates is told only by its z against the pipes' rear end.
        // A crate reaching past that point could get a strap at the pipes' height.
        const bool onPipes = z > pipesZ - pipesLen * 0.5f;
        // Two nested rows stand 1.87 diameters high, one diameter plus the 0.87 rise, so 1.9 just
        // clears the upper pipes.
        const float h = onPipes ? pipeD * 1.9f : crateH;
        add(PrefabParts::Part("StrapTop", "Truck", "Cube", {0, deck + h + 0.01f, z},
                              {w - 0.1f, 0.015f, 0.06f}, PrefabParts::Paint(kHazard)));
        for (float side : {-1.0f, 1.0f}) {
            // The side pieces run from the deck to the strap's top piece and stay clear of the
            // crates, whose sides are 0.175 in from the trailer's edge.
            add(PrefabParts::Part("Strap", "Truck", "Cube",
                                  {side * (w * 0.5f - 0.06f), deck + h * 0.5f, z},
                                  {0.015f, h, 0.06f}, PrefabParts::Paint(kHazard)));
        }
    }
}

}  // namespace game
