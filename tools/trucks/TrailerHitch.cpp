// A jaw coupling on a crossmember under the rear of the frame; the hitch object is the pin.
#include "TrailerHitch.h"

namespace game {
namespace {

const Colour kSteel{0.12f, 0.12f, 0.13f};
const Json kBright = "TruckBrightMetal";

}  // namespace

Json TrailerHitch(const TruckModel& model, const TruckLayout& t) {
    const float z = t.rear - kHitchSetBack;
    const float y = kTrailerEyeHeight;
    const Json steel = PrefabParts::Paint(kSteel);
    Json hitch = PrefabParts::Group("TrailerHitch", "Truck", {0, y, z});
    hitch = PrefabParts::WithId("trailer-hitch", hitch);
    auto add = [&](Json part) { PrefabParts::AddChild(hitch, std::move(part)); };
    // Parts in the hitch's own space: the pin at its origin, the frame above and ahead.
    const float up = t.frameTop - 0.2f - y;
    add(PrefabParts::Part("Crossmember", "Truck", "Cube", {0, up, kHitchSetBack + 0.05f},
                          {model.width * 0.55f, 0.22f, 0.16f}, steel));
    add(PrefabParts::Part("Bracket", "Truck", "Cube", {0, up * 0.5f, kHitchSetBack * 0.5f + 0.05f},
                          {0.3f, std::abs(up) + 0.2f, kHitchSetBack + 0.1f}, steel));
    add(PrefabParts::Part("Jaw", "Truck", "Cube", {0, 0, 0.04f}, {0.26f, 0.22f, 0.2f}, steel));
    add(PrefabParts::Part("JawMouth", "Truck", "Cube", {0, 0, -0.08f}, {0.2f, 0.3f, 0.06f},
                          kBright));
    add(PrefabParts::Part("Pin", "Truck", "Cylinder", {0, 0.05f, -0.02f}, {0.05f, 0.44f, 0.05f},
                          kBright));
    return hitch;
}

}  // namespace game
