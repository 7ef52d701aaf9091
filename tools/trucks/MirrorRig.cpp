// Mirror geometry and the mirror camera. Only the driver's glass shows the live picture: the
// quality controller switches one renderer between the live and the static look, so the
// passenger's glass keeps the static chrome at every level.
#include "MirrorRig.h"

#include <cstdint>

namespace game {
namespace {

constexpr const char* kLiveGlassId = "mirror-glass";
constexpr float kOutset = 0.32f;  // glass centre beyond the cab's side
const Vec kHousing{0.22f, 0.36f, 0.08f};
const Vec kGlass{0.18f, 0.31f, 1};
// What the mirror shows: the world behind, without the own truck, its cab or the HUD layers.
constexpr int kSeenLayers[] = {0, 4, 11, 12, 13, 14, 16};

}  // namespace

MirrorRig::MirrorRig(const TruckModel& model, const TruckLayout& layout)
    : model_(model), layout_(layout) {}

Vec MirrorRig::GlassCentre(float side) const {
    return {side * (model_.width * 0.5f + kOutset), layout_.beltLine + 0.42f,
            layout_.cabFront - 0.22f};
}

Json MirrorRig::Mirror(float side, bool live) const {
    const Json trim = PrefabParts::Paint(model_.trim);
    const Vec at = GlassCentre(side);
    Json mirror = PrefabParts::Group(side < 0 ? "MirrorLeft" : "MirrorRight", "Truck");
    // Two arms from the door to the housing's top and bottom.
    for (float dy : {-0.14f, 0.14f}) {
        PrefabParts::AddChild(
            mirror, PrefabParts::Part(
                        "Arm", "Truck", "Cube",
                        {side * (model_.width * 0.5f + kOutset * 0.45f), at.y + dy, at.z + 0.06f},
                        {kOutset * 0.9f, 0.03f, 0.03f}, "TruckBrightMetal"));
    }
    PrefabParts::AddChild(
        mirror, PrefabParts::Part("Housing", "Truck", "Cube", at + Vec{0, 0, kHousing.z * 0.5f},
                                  kHousing, trim));
    // The glass faces back, towards the driver and the chase camera.
    Json glass =
        PrefabParts::Unshadowed(PrefabParts::Part("Glass", "Mirror", "Quad", at - Vec{0, 0, 0.005f},
                                                  kGlass, live ? "RealMirror" : "TruckChrome"));
    if (live) glass = PrefabParts::WithId(kLiveGlassId, glass);
    PrefabParts::AddChild(mirror, std::move(glass));
    return mirror;
}

Json MirrorRig::Camera() const {
    // From the driver's mirror, turned a little outwards and down along the truck's side.
    Json camera = PrefabParts::Group("MirrorCamera", "Truck",
                                     GlassCentre(-1) + Vec{0, 0.05f, -0.1f}, {4, 186, 0});
    std::uint32_t mask = 0;
    for (int layer : kSeenLayers) mask |= 1u << layer;
    camera["components"] = Json::array({
        {{"type", "Camera"},
         {"enabled", true},
         {"fields",
          {{"fieldOfView", 30},
           {"nearClipPlane", 0.5},
           {"farClipPlane", 150},
           {"depth", -5},
           {"cullingMask", mask},
           {"targetTexture", "RearMirror"},
           // Half rate: the road behind changes slowly, and the mirror is a third scene drawn.
           {"renderInterval", 2}}}},
        {{"type", "DisableCameraShadow"},
         {"fields",
          {{"dynamicMirror", "RealMirror"},
           {"staticMirror", "TruckChrome"},
           {"mirror", {{"ref", kLiveGlassId}}}}}},
    });
    return camera;
}

Json MirrorRig::Build() const {
    Json mirrors = PrefabParts::Group("Mirrors", "Truck");
    PrefabParts::AddChild(mirrors, Mirror(-1, true));
    PrefabParts::AddChild(mirrors, Mirror(1, false));
    PrefabParts::AddChild(mirrors, Camera());
    return mirrors;
}

}  // namespace game
