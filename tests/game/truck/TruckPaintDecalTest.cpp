// What the paint shop and the decal choices rely on in each truck prefab: the two paint
// colours marked on their renderers, and four decal boxes that lie on door, hood and bumper.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TestTrack.h"
#include "platform/render/Bounds.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using platform::Bounds;
using platform::DecalProjector;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec3;

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kFront{0, 0, 1};
constexpr Vec3 kRight{1, 0, 0};

struct DecalCase {
    const char* model;
    const char* hoodSurface;  // the bonnet top, or a cab-over's front panel
    Vec3 hoodUp;              // where the hood image's top edge points
    Vec3 hoodRight;           // and its left-to-right, seen from outside
};

// A bonnet's decal reads from the driver's seat, a cab front's from ahead of the truck.
const DecalCase kModels[] = {
    {"Pelkan", "CabinExternal/Lower", kUp, -kRight},
    {"Brunex", "Frame/Bonnet/HoodTop", kFront, kRight},
    {"Quillan", "Frame/Bonnet/HoodTop", kFront, kRight},
    {"Marvik", "Frame/Bonnet/HoodTop", kFront, kRight},
    {"Senlow", "CabinExternal/Lower", kUp, -kRight},
    {"Helgar", "CabinExternal/Lower", kUp, -kRight},
    {"Orvito", "Frame/Bonnet/HoodTop", kFront, kRight},
};

void PrintTo(const DecalCase& c, std::ostream* os) { *os << c.model; }

// The aspect of the images made for a decal position: 512 x 256, bumpers 1024 x 128.
float ImageAspectFor(const std::string& decal) {
    if (decal == "DecalBumper") return 8;
    return 2;
}

Bounds WorldBounds(const SceneObject& o) {
    auto* filter = o.GetComponent<platform::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return {};
    return filter->SharedMesh()->LocalBounds().Transformed(o.transform.LocalToWorld());
}

bool Overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y &&
           a.min.z < b.max.z && a.max.z > b.min.z;
}

// Distance along `direction` from `origin` to where the ray enters the box; none if it misses.
std::optional<float> Entry(const Bounds& box, Vec3 origin, Vec3 direction) {
    float near = -1e9f, far = 1e9f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-6f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return std::nullopt;
            continue;
        }
        float a = (box.min[i] - origin[i]) / direction[i],
              b = (box.max[i] - origin[i]) / direction[i];
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
    }
    if (near > far) return std::nullopt;
    return near;
}

class TruckPaintAndDecals : public platform::test::TestTrack,
                            public ::testing::WithParamInterface<DecalCase> {
protected:
    void SetUp() override {
        TestTrack::SetUp();
        // Facing +z at the origin, never stepped: truck space is world space.
        truck_ = runtime_.Instantiate(std::string("Trucks/") + GetParam().model, Vec3(0),
                                      platform::QuatIdentity());
        ASSERT_NE(truck_, nullptr);
    }

    std::vector<MeshRenderer*> Renderers(const SceneObject& root) const {
        return root.GetComponentsInChildren<MeshRenderer>(true);
    }
};

TEST_P(TruckPaintAndDecals, MarksBothPaintsOnTheOutsideEachInOneColour) {
    struct Painted {
        std::string part;
        platform::Color colour;
    };
    // The cabin controls name the lamps they recolour, and the shared looks (tyres, chrome,
    // mirrors) carry their library names; every other name is a paint.
    const std::set<std::string> lamps = {"SignalLampLeft", "SignalLampRight", "IndicatorLeft",
                                         "IndicatorRight", "ReverseLamp"};
    std::map<std::string, std::vector<Painted>> byPaint;
    for (MeshRenderer* r : Renderers(*truck_)) {
        for (const auto& m : r->materials) {
            const bool shared = !m.name.empty() && platform::MaterialLibrary::Find(m.name);
            if (!m.name.empty() && !lamps.contains(m.name) && !shared) {
                byPaint[m.name].push_back({r->Owner().name, m.color});
            }
        }
    }
    ASSERT_EQ(byPaint.size(), 2u) << "materials are named Paint01 and Paint02, nothing else";
    for (const char* paint : {"Paint01", "Paint02"}) {
        ASSERT_FALSE(byPaint[paint].empty()) << paint;
        for (const Painted& p : byPaint[paint]) {
            EXPECT_EQ(p.colour, byPaint[paint].front().colour) << paint << " on " << p.part;
        }
    }
    // The cab shell carries the body colour; the cargo body the accent colour.
    auto carries = [&](const char* path, const char* paint) {
        const SceneObject* part = truck_->Find(path);
        if (!part) return false;
        for (MeshRenderer* r : Renderers(*part)) {
            for (const auto& m : r->materials) {
                if (m.name == paint) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(carries("CabinExternal", "Paint01"));
    EXPECT_TRUE(carries("CabinExternal", "Paint02")) << "the cab shows the accent too";
    EXPECT_TRUE(carries("CargoBody", "Paint02"));
    for (const char* plain : {"CabinInternal", "Wheels", "Lamps", "Mirrors"}) {
        EXPECT_FALSE(carries(plain, "Paint01") || carries(plain, "Paint02")) << plain;
    }
}

TEST_P(TruckPaintAndDecals, DecalBoxesLieOnDoorsHoodAndBumper) {
    const SceneObject* decals = truck_->Find("Decals");
    ASSERT_NE(decals, nullptr);
    struct Expected {
        const char* name;
        const char* surface;
        Vec3 up;
        Vec3 right;  // the image's left-to-right as seen from outside
    };
    const Expected expected[] = {
        {"DecalLeft", "CabinExternal/Lower", kUp, -kFront},
        {"DecalRight", "CabinExternal/Lower", kUp, kFront},
        {"DecalHood", GetParam().hoodSurface, GetParam().hoodUp, GetParam().hoodRight},
        {"DecalBumper", "Frame/Bumper", kUp, -kRight},
    };
    ASSERT_EQ(decals->Children().size(), std::size(expected));

    // Glass and lamps must stay clear of every box: a decal on them would show as a sticker.
    std::vector<Bounds> keepClear;
    for (MeshRenderer* r : Renderers(*truck_)) {
        for (const auto& m : r->materials) {
            if (m.IsTransparent() || m.Kind() == platform::ShaderKind::Unlit) {
                keepClear.push_back(WorldBounds(r->Owner()));
            }
        }
    }
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        const SceneObject& mount = *decals->Children()[i];
        ASSERT_EQ(mount.name, e.name);
        const auto* projector = mount.GetComponent<DecalProjector>();
        ASSERT_NE(projector, nullptr);
        EXPECT_FALSE(projector->Enabled()) << "no decal until one is chosen";
        EXPECT_EQ(projector->target.Get(), truck_);

        const SceneObject* surface = truck_->Find(e.surface);
        ASSERT_NE(surface, nullptr) << e.surface;
        const Bounds panel = WorldBounds(*surface);
        const Vec3 centre = mount.transform.Position(), forward = mount.transform.Forward();
        const Vec3 up = mount.transform.Up(), right = mount.transform.Right();
        const Vec3 size = projector->size;
        EXPECT_GT(glm::dot(up, e.up), 0.99f);
        EXPECT_GT(glm::dot(right, e.right), 0.99f) << "the image would read mirrored";
        EXPECT_GT(glm::dot(forward, panel.Center() - centre), 0) << "projects away from the truck";
        EXPECT_NEAR(size.x / size.y, ImageAspectFor(e.name), 0.02f) << "the image would stretch";

        // The middle and all four corners of the image land on the panel, within the depth.
        Bounds box{centre, centre};
        for (Vec3 at :
             {Vec3(0, 0, 0), Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0)}) {
            const Vec3 face = centre + right * (at.x * size.x * 0.5f) + up * (at.y * size.y * 0.5f);
            const Vec3 back = face - forward * (size.z * 0.5f);
            box.Encapsulate(back);
            box.Encapsulate(face + forward * (size.z * 0.5f));
            const auto hit = Entry(panel, back, forward);
            ASSERT_TRUE(hit.has_value())
                << "corner " << at.x << "," << at.y << " misses " << e.surface;
            EXPECT_GE(*hit, 0.0f);
            EXPECT_LE(*hit, size.z);
            if (at == Vec3(0)) {
                EXPECT_NEAR(*hit, size.z * 0.5f, 0.08f) << "box not centred on the surface";
            }
        }
        for (const Bounds& clear : keepClear) EXPECT_FALSE(Overlaps(box, clear));
    }
}

// The images are drawn at the aspect of the boxes they go into; door images come in pairs.
TEST(DecalImages, HaveTheAspectOfTheirBoxAndDoorsComeInPairs) {
    const std::filesystem::path folder = LONGHAUL_SOURCE_DIR "/content/resources/Textures/Decals";
    int images = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const auto image = platform::ImageCodec::Load(entry.path());
        ASSERT_TRUE(image.has_value());
        ++images;
        const auto endsWith = [&](std::string_view end) {
            return name.size() > end.size() && name.ends_with(end);
        };
        std::string position;
        if (name.starts_with("Bumper")) {
            position = "DecalBumper";
        } else if (name.starts_with("Hood")) {
            position = "DecalHood";
        } else if (endsWith("Left")) {
            position = "DecalLeft";
            const std::string pair = name.substr(0, name.size() - 4) + "Right.png";
            EXPECT_TRUE(std::filesystem::exists(folder / pair)) << pair;
        } else if (endsWith("Right")) {
            position = "DecalRight";
            const std::string pair = name.substr(0, name.size() - 5) + "Left.png";
            EXPECT_TRUE(std::filesystem::exists(folder / pair)) << pair;
        }
        ASSERT_FALSE(position.empty()) << "not named for a decal position";
        EXPECT_FLOAT_EQ(static_cast<float>(image->width) / static_cast<float>(image->height),
                        ImageAspectFor(position));
    }
    EXPECT_GE(images, 8);
}

INSTANTIATE_TEST_SUITE_P(Store, TruckPaintAndDecals, ::testing::ValuesIn(kModels),
                         [](const auto& param) { return std::string(param.param.model); });

}  // namespace
}  // namespace game
