// The rendering data without a GPU: meshes and materials by name, camera maths, render
// settings from scene files, quality presets, clips at a normalised time, lines, decals,
// and the image codec.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTargetLibrary.h"

namespace platform::test {
namespace {

// Meshes, materials and render targets live in static libraries that outlast a test, so each test
// starts by emptying them and then opens a fresh scene.
class RenderDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        MeshLibrary::Clear();
        MaterialLibrary::Clear();
        RenderTargetLibrary::Clear();
        // Comes after the clearing because scenes can define render targets, which a later Clear
        // would drop.
        runtime.NewScene("Empty");
    }
    // Named scenes, meshes and materials are read from this content folder, so the tests depend on
    // the files there.
    Runtime runtime{RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
};

// Every triangle of a built-in must face outwards, or back-face culling eats it.
TEST_F(RenderDataTest, PrimitivesAreClosedOutwardFacingAndSized) {
    // The corners are the local bounds expected of the mesh, compared axis by axis.
    struct Case {
        const char* name;
        Vec3 min, max;
    };
    const Case cases[] = {
        {"Cube", Vec3(-0.5f), Vec3(0.5f)},
        {"Plane", {-5, 0, -5}, {5, 0, 5}},
        {"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {"Sphere", Vec3(-0.5f), Vec3(0.5f)},
        {"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = MeshLibrary::Find(c.name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->IsValid());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->LocalBounds().min[axis], c.min[axis], 1e-3f);
            EXPECT_NEAR(mesh->LocalBounds().max[axis], c.max[axis], 1e-3f);
        }
        // For a convex solid, the way from this centre to the middle of a triangle points
        // outwards, which gives a reference direction without using the mesh's own normals.
        Vec3 centre = mesh->LocalBounds().Center();
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            Vec3 a = mesh->positions[mesh->indices[i]], b = mesh->positions[mesh->indices[i + 1]];
            Vec3 d = mesh->positions[mesh->indices[i + 2]];
            // The operand order sets which winding counts as front. With a at the origin, b at +x
            // and d at +y, the cross product of (0, 1, 0) and (1, 0, 0) is (0, 0, -1), towards a
            // viewer who looks along +z.
            Vec3 front = glm::cross(d - a, b - a);
            // A triangle without area has no direction; its dot product would be about zero and
            // fail the check below.
            if (glm::length(front) < 1e-6f) continue;  // the sphere's poles close in slivers
            // The flat shapes need a fixed direction: their centre lies in their own plane, so the
            // way from it to a triangle would be at right angles to the front and the dot product
            // zero.
            Vec3 outwards = std::string(c.name) == "Plane"  ? Vec3(0, 1, 0)
                            : std::string(c.name) == "Quad" ? Vec3(0, 0, -1)
                                                            : (a + b + d) / 3.0f - centre;
            ASSERT_GT(glm::dot(front, outwards), 0) << "triangle " << i / 3;
        }
    }
}

TEST_F(RenderDataTest, MeshFileLoadsWithSubMeshesAndNormals) {
    auto wedge = MeshLibrary::Find("RenderTestWedge");
    ASSERT_NE(wedge, nullptr);
    EXPECT_EQ(wedge->VertexCount(), 4u);
    EXPECT_EQ(wedge->SubMeshCount(), 2u);
    // Six indices, two triangles, come before the second part.
    EXPECT_EQ(wedge->SubMeshAt(1).firstIndex, 6u);
    EXPECT_EQ(wedge->normals.size(), 4u);
    // Compares pointers, not contents: a second lookup must return the same mesh object.
    EXPECT_EQ(MeshLibrary::Find("RenderTestWedge"), wedge) << "loaded once, then shared";
}

TEST_F(RenderDataTest, BadMeshDataIsLoggedAndGivesNoMesh) {
    // In order: not an object; a position with two numbers; index 3 where three vertices allow 0
    // to 2; a negative index; one uv number where three vertices need six; a sub-mesh of nine
    // indices over a list of three; text in place of a number.
    const char* cases[] = {
        R"([1, 2])",
        R"({"positions": [0, 0]})",
        R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 3]})",
        R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, -1]})",
        R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2], "uvs": [0]})",
        R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
            "subMeshes": [[0, 9]]})",
        R"({"positions": ["a", 0, 0]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Cleared for each case, or the message of an earlier one would satisfy the check.
        Log::Clear();
        EXPECT_EQ(MeshLibrary::FromJson(Json::parse(text), "fixture"), nullptr);
        EXPECT_TRUE(Log::Contains("mesh fixture"));
    }
    EXPECT_EQ(MeshLibrary::Find("NoSuchMesh"), nullptr);
    EXPECT_TRUE(Log::Contains("no mesh named 'NoSuchMesh'"));
}

TEST_F(RenderDataTest, MeshAppendCarriesGeometryAndKeepsMirroredFacesFront) {
    Mesh merged;
    Mesh cube = MeshPrimitives::Cube();
    // Shifts the cube's far side to 10 + 0.5 = 10.5, while the cube appended next stays around the
    // origin and sets the lower bound of -0.5.
    merged.Append(cube, glm::translate(Mat4(1.0f), Vec3(10, 0, 0)));
    // A negative scale on one axis mirrors the cube and turns its winding round, so Append has to
    // reverse the index order to keep the faces in front.
    merged.Append(cube, glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)));
    EXPECT_EQ(merged.VertexCount(), 48u);
    EXPECT_TRUE(merged.IsValid());
    EXPECT_NEAR(merged.LocalBounds().max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(merged.LocalBounds().min.x, -0.5f, 1e-4f);
    // The first cube uses 36 indices, twelve triangles of three, so this starts at the mirrored
    // one. That cube is centred on the origin, and the middle of a triangle is itself the outward
    // direction.
    for (std::size_t i = 36; i < merged.indices.size(); i += 3) {
        Vec3 a = merged.positions[merged.indices[i]], b = merged.positions[merged.indices[i + 1]];
        Vec3 c = merged.positions[merged.indices[i + 2]];
        ASSERT_GT(glm::dot(glm::cross(c - a, b - a), (a + b + c) / 3.0f), 0);
    }
}

TEST_F(RenderDataTest, MeshCombineJoinsSubMeshesInOrderAndSkipsMissingMeshes) {
    auto twoParts = std::make_shared<Mesh>(MeshPrimitives::Cube());
    // Splits the cube's 36 indices into two halves, to show that the parts of a source do not
    // survive as separate parts.
    twoParts->subMeshes = {{0, 18}, {18, 18}};
    auto cube = std::make_shared<const Mesh>(MeshPrimitives::Cube());
    const Mesh combined = Mesh::Combine({{twoParts, Mat4(1.0f)},
                                         {nullptr, Mat4(1.0f)},
                                         {cube, glm::translate(Mat4(1.0f), Vec3(0, 5, 0))}});
    EXPECT_TRUE(combined.IsValid());
    EXPECT_EQ(combined.VertexCount(), 48u);
    EXPECT_EQ(combined.SubMeshCount(), 1u);
    // 36 indices from each of the two cubes; the null entry adds none.
    EXPECT_EQ(combined.SubMeshAt(0).indexCount, 72u);
    // A cube has 24 vertices, so number 24 is the first of the last entry. It follows directly on
    // the first entry, moved by its own matrix.
    EXPECT_EQ(combined.positions[24], cube->positions[0] + Vec3(0, 5, 0));
    EXPECT_NEAR(combined.LocalBounds().max.y, 5.5f, 1e-4f);
    // The result has an identity of its own and does not take over that of a source.
    EXPECT_NE(combined.Id(), cube->Id());

    // An empty list is no failure: the mesh has no vertices and still counts as valid.
    const Mesh none = Mesh::Combine({});
    EXPECT_TRUE(none.IsValid());
    EXPECT_EQ(none.VertexCount(), 0u);
}

TEST_F(RenderDataTest, SceneFileBuildsRenderersWithLibraryMaterials) {
    ASSERT_TRUE(runtime.LoadSceneNow("RenderTestData"));
    SceneObject* road = runtime.FindByName("Road");
    ASSERT_NE(road, nullptr);
    auto* renderer = road->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->materials.size(), 2u);
    EXPECT_EQ(renderer->materials[0].shader, Shaders::kLegacyDiffuse);
    EXPECT_EQ(renderer->materials[0].name, "RenderTestRoad");
    // The second material names a base and overrides some fields. The texture scale comes from the
    // base and the colour from the scene, so the base has to be applied first.
    EXPECT_EQ(renderer->materials[1].textureScale, Vec2(4, 4)) << "starts from the base";
    EXPECT_EQ(renderer->materials[1].color, (Color{1, 0, 0, 1})) << "then takes its own fields";
    EXPECT_TRUE(renderer->isStatic);
    // The filter shares the library's mesh instead of holding a copy.
    EXPECT_EQ(road->GetComponent<MeshFilter>()->SharedMesh(), MeshLibrary::Find("Plane"));
    // An index past the end falls back to the last material: 7 of two gives index 1.
    EXPECT_EQ(renderer->MaterialFor(7), &renderer->materials[1]);

    auto* cam = runtime.FindByName("Minimap Camera")->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->targetTexture, "RenderTestMinimap");
    EXPECT_TRUE(cam->DrawsLayer(Layers::NameToLayer("Minimap")));
    EXPECT_FALSE(cam->DrawsLayer(Layers::NameToLayer("CabinExternal")));
    EXPECT_TRUE(RenderSettings::Current().fog);
    // SetUp emptied the library, so this target can only have come from loading the scene.
    auto target = RenderTargetLibrary::Find("RenderTestMinimap");
    ASSERT_TRUE(target.has_value()) << "defined by the scene's environment";
    EXPECT_EQ(target->width, 128);
}

TEST_F(RenderDataTest, UnknownMaterialInASceneIsALoadError) {
    Scene& scene = runtime.NewScene("Doomed");
    (void)scene;
    // A material may be given as a plain string, the name of a library entry, or as an object with
    // fields of its own.
    Json j = "NoSuchMaterial";
    Material m;
    FieldContext ctx;
    EXPECT_FALSE(FieldCodec<Material>::FromJson(m, j, ctx));
    EXPECT_NE(ctx.error.find("NoSuchMaterial"), std::string::npos);
    // An unknown key is an error, not something to skip. The context is used a second time and may
    // still hold the first error, so just the result is checked.
    Json bad = Json::parse(R"({"colour": [1, 1, 1]})");
    EXPECT_FALSE(FieldCodec<Material>::FromJson(m, bad, ctx));
}

TEST_F(RenderDataTest, UnknownShaderDrawsAsStandardAndSaysSo) {
    Material m;
    m.shader = "Custom/Glass";
    // The shader is looked up in this call, which is also where the warning comes from; the log is
    // read afterwards for that reason.
    EXPECT_EQ(m.Kind(), ShaderKind::Standard);
    EXPECT_TRUE(Log::Contains("unknown shader 'Custom/Glass'"));
    m.shader = Shaders::kAlphaDiffuse;
    EXPECT_TRUE(m.IsTransparent());
}

TEST_F(RenderDataTest, CameraLooksAlongPlusZWithPlusXToTheRight) {
    SceneObject& o = runtime.CreateObject("Camera");
    auto& cam = o.AddComponent<Camera>();
    const float aspect = 16.0f / 9.0f;
    // Viewport x and y run from 0 to 1 with 0.5 in the middle, while z stays a distance along the
    // view, here 10.
    Vec3 ahead = cam.WorldToViewportPoint({0, 0, 10}, aspect);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_GT(cam.WorldToViewportPoint({1, 0, 10}, aspect).x, 0.5f);
    EXPECT_GT(cam.WorldToViewportPoint({0, 1, 10}, aspect).y, 0.5f);
    EXPECT_LT(cam.WorldToViewportPoint({0, 0, -10}, aspect).z, 0)
        << "behind reads as negative depth";

    // A yaw of 90 degrees turns the view from +z to +x and the right-hand side from +x to -z.
    o.transform.SetEulerAngles({0, 90, 0});  // now facing +x
    EXPECT_NEAR(cam.WorldToViewportPoint({10, 0, 0}, aspect).x, 0.5f, 1e-4f);
    EXPECT_GT(cam.WorldToViewportPoint({10, 0, -1}, aspect).x, 0.5f) << "-z is to the right";

    cam.orthographic = true;
    // Half the height of the view: a point 5 up lies exactly on the upper edge, at 1. Its distance
    // of 100 makes no difference without perspective.
    cam.orthographicSize = 5;
    o.transform.SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(cam.WorldToViewportPoint({0, 5, 100}, aspect).y, 1.0f, 1e-4f);
}

TEST_F(RenderDataTest, CamerasOrderByDepthAndMaskLayers) {
    // The return type has to be written out; deduced, it would be Camera by value, and the changes
    // below would go to a copy.
    auto make = [&](const char* name, float depth) -> Camera& {
        auto& c = runtime.CreateObject(name).AddComponent<Camera>();
        c.depth = depth;
        return c;
    };
    Camera& hud = make("Hud", 2);
    Camera& main = make("Main", 0);
    Camera& sky = make("Sky", -1);
    Camera& off = make("Off", -5);
    // Has the lowest depth, so it would head the list if disabled cameras were counted.
    off.SetEnabled(false);
    main.Owner().tag = "MainCamera";
    // The cameras were created in another order than their depths, so creation order cannot pass
    // for sorting.
    EXPECT_EQ(Camera::AllByDepth(), (std::vector<Camera*>{&sky, &main, &hud}));
    EXPECT_EQ(Camera::Main(), &main);

    main.ShowLayer(Layers::NameToLayer("CabinExternal"), false);
    EXPECT_FALSE(main.DrawsLayer(Layers::NameToLayer("CabinExternal")));
    EXPECT_TRUE(main.DrawsLayer(0));
    main.ShowLayer(Layers::NameToLayer("CabinExternal"), true);
    // Hiding a layer and showing it again restores the full mask, so no other layer was touched on
    // the way.
    EXPECT_EQ(main.cullingMask, Layers::kEverything);
}

TEST_F(RenderDataTest, EnvironmentFaultsAreLoggedAndKeepDefaults) {
    // Faults of several kinds stand between valid entries: a wrong type, an unknown mode, a
    // missing skybox, an unknown key and a negative size. Each costs only its own setting, and
    // fog, density and the Mirror target still take effect.
    Json env = Json::parse(R"({"ambientLight": "bright", "fog": true, "fogMode": "Thick",
                               "fogDensity": 0.5, "skybox": "NoSuchSky", "sunshine": 1,
                               "renderTargets": {"Mirror": [512, 256], "Bad": [-1, 3]}})");
    RenderSettings s = RenderSettings::FromEnvironment(env, "fixture");
    RenderSettings defaults;
    EXPECT_EQ(s.ambientLight, defaults.ambientLight);
    EXPECT_TRUE(s.fog);
    EXPECT_EQ(s.fogMode, defaults.fogMode);
    EXPECT_FLOAT_EQ(s.fogDensity, 0.5f);
    EXPECT_FALSE(s.skybox.has_value());
    for (const char* fragment :
         {"environment.ambientLight", "environment.fogMode", "environment.skybox",
          "unknown setting 'sunshine'", "renderTargets.Bad"}) {
        EXPECT_TRUE(Log::Contains(fragment)) << fragment;
    }
    // The pair in the file is width, then height.
    EXPECT_EQ(RenderTargetLibrary::Find("Mirror")->height, 256);
    EXPECT_FALSE(RenderTargetLibrary::Find("Bad").has_value());
}

TEST_F(RenderDataTest, CurrentSettingsFollowTheActiveSceneAndKeepLiveChanges) {
    // Current gives access to the live settings, so the change must still be there on the next
    // call.
    RenderSettings::Current().ambientLight = {0.07f, 0.08f, 0.11f, 1};
    EXPECT_EQ(RenderSettings::Current().ambientLight, (Color{0.07f, 0.08f, 0.11f, 1}));
    runtime.NewScene("Next");
    EXPECT_EQ(RenderSettings::Current().ambientLight, RenderSettings().ambientLight)
        << "a new scene starts from its own file, not the last scene's changes";
    ASSERT_TRUE(runtime.LoadSceneNow("RenderTestData"));
    EXPECT_TRUE(RenderSettings::Current().fog);
}

TEST_F(RenderDataTest, FogFactorByMode) {
    RenderSettings s;
    s.fog = true;
    struct Case {
        FogMode mode;
        float distance, expected;
    };
    s.fogStartDistance = 10;
    s.fogEndDistance = 110;
    s.fogDensity = 0.01f;
    // Linear fog is (end - distance) / (end - start), held within 0 and 1: at 60 it is (110 - 60)
    // / 100 = 0.5, and at 0 it would be 1.1. The exponential modes use density times distance,
    // squared in the second. At 100 the product is 1 and both agree; at 50 the square of 0.5 gives
    // 0.25, which tells them apart.
    const Case cases[] = {
        {FogMode::Linear, 0, 1},
        {FogMode::Linear, 60, 0.5f},
        {FogMode::Linear, 500, 0},
        {FogMode::Exponential, 100, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 100, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 50, std::exp(-0.25f)},
    };
    for (const Case& c : cases) {
        s.fogMode = c.mode;
        EXPECT_NEAR(s.FogFactor(c.distance), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
    s.fog = false;
    // With fog off the factor is 1 at every distance, meaning nothing is lost to the fog.
    EXPECT_EQ(s.FogFactor(1000), 1);
}

TEST_F(RenderDataTest, QualityLevelSelectsPresetAndShadowDistance) {
    for (int level = 0; level < 4; ++level) {
        QualitySettings::SetQualityLevel(level);
        EXPECT_EQ(QualitySettings::QualityLevel(), level);
        // Choosing a level also sets the live shadow distance to that of its preset, replacing the
        // one set by the level before.
        EXPECT_EQ(QualitySettings::ShadowDistance(),
                  QualitySettings::Presets()[level].shadowDistance);
    }
    EXPECT_FALSE(QualitySettings::Presets()[0].shadows);
    EXPECT_LT(QualitySettings::Presets()[1].shadowDistance,
              QualitySettings::Presets()[3].shadowDistance);
    QualitySettings::SetShadowDistance(0);  // what a mirror camera does while it draws
    EXPECT_EQ(QualitySettings::ShadowDistance(), 0);
    QualitySettings::SetQualityLevel(9);
    // There are four presets, so 9 ends at the highest index, 3.
    EXPECT_EQ(QualitySettings::QualityLevel(), 3);
    EXPECT_TRUE(Log::Contains("quality level 9 clamped"));
    QualitySettings::SetRenderScale(0.5f);
    EXPECT_EQ(QualitySettings::RenderScale(), 0.5f);
    // The quality settings are static, so the scale is put back for the tests that follow.
    QualitySettings::SetRenderScale(1);
}

// A clip of two seconds with keys as time and value. The bone rises by 1 in the first second and
// moves 4 along z in the second, while its yaw turns evenly from 0 to 90 degrees, so position and
// rotation have keys at different times.
AnimationClip SuspensionClip() {
    AnimationClip clip;
    clip.name = "ArmatureAction";
    clip.length = 2;
    clip.curves.push_back({"Bone", "position", {{0, {0, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 1, 4}}}});
    clip.curves.push_back({"Bone", "rotation", {{0, {0, 0, 0}}, {2, {0, 90, 0}}}});
    return clip;
}

TEST_F(RenderDataTest, NormalisedTimePosesTheClip) {
    SceneObject& rig = runtime.CreateObject("Rig");
    // The curves address their target by name, and the bone is found as a child of the object with
    // the animation.
    SceneObject& bone = runtime.CreateObject("Bone", &rig);
    auto& anim = rig.AddComponent<Animation>();
    anim.clips.push_back(SuspensionClip());
    struct Case {
        float normalised;
        Vec3 position;
        float yaw;
    };
    // The normalised time is multiplied by the length of two seconds. 0.25 is 0.5 s: half the rise
    // and 22.5 degrees. 0.75 is 1.5 s: halfway between the last two position keys, z = 2, and 67.5
    // degrees. Times outside 0 to 1, such as -3 and 7, give the first and last pose.
    const Case cases[] = {{0, {0, 0, 0}, 0},         {0.25f, {0, 0.5f, 0}, 22.5f},
                          {0.75f, {0, 1, 2}, 67.5f}, {1, {0, 1, 4}, 90},
                          {-3, {0, 0, 0}, 0},        {7, {0, 1, 4}, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalised);
        ASSERT_TRUE(anim.SetNormalizedTime("ArmatureAction", c.normalised));
        EXPECT_NEAR(glm::distance(bone.transform.localPosition, c.position), 0, 1e-4f);
        EXPECT_NEAR(bone.transform.LocalEulerAngles().y, c.yaw, 1e-3f);
    }
    EXPECT_FALSE(anim.SetNormalizedTime("Missing", 0.5f));
    EXPECT_TRUE(Log::Contains("no animation clip named 'Missing'"));
}

TEST_F(RenderDataTest, PlayedClipRunsOnGameTimeAndStopsAtItsEnd) {
    SceneObject& rig = runtime.CreateObject("Rig");
    SceneObject& bone = runtime.CreateObject("Bone", &rig);
    auto& anim = rig.AddComponent<Animation>();
    anim.clips.push_back(SuspensionClip());
    ASSERT_TRUE(anim.Play("ArmatureAction"));
    for (int i = 0; i < 30; ++i) runtime.Tick(1.0 / 60);
    // Thirty ticks make half a second, a quarter of the clip. The tolerance of 0.02 is 0.04 s, a
    // little over two ticks, and leaves room for the tick in which playing starts.
    EXPECT_NEAR(anim.NormalizedTime(), 0.25f, 0.02f);
    EXPECT_TRUE(anim.IsPlaying());
    // Two more seconds bring the total to 2.5, past the end of the clip.
    for (int i = 0; i < 120; ++i) runtime.Tick(1.0 / 60);
    EXPECT_FALSE(anim.IsPlaying());
    // The bone rests exactly on the last key: it neither stops at the last tick before the end nor
    // returns to the start.
    EXPECT_EQ(bone.transform.localPosition, Vec3(0, 1, 4));
}

TEST_F(RenderDataTest, LineWidthRunsFromStartToEndInWorldOrLocalSpace) {
    SceneObject& o = runtime.CreateObject("Route");
    o.transform.localPosition = {100, 0, 0};
    auto& line = o.AddComponent<LineRenderer>();
    line.startWidth = 10;
    line.endWidth = 20;
    EXPECT_EQ(line.WidthAt(0), 10);
    EXPECT_EQ(line.WidthAt(0.5f), 15);
    // A position beyond the end of the line is held at the end width.
    EXPECT_EQ(line.WidthAt(2), 20);
    line.SetPositionCount(2);
    line.SetPosition(1, {0, -80, 5});
    // Two points allow index 0 and 1; setting number 5 is ignored and does not lengthen the line.
    line.SetPosition(5, {1, 1, 1});
    EXPECT_EQ(line.WorldPositions()[1], Vec3(0, -80, 5));
    // The same stored numbers are now read relative to the object, whose x of 100 is added.
    line.useWorldSpace = false;
    EXPECT_EQ(line.WorldPositions()[1], Vec3(100, -80, 5));
}

TEST_F(RenderDataTest, RebuiltDecalSticksToItsTarget) {
    SceneObject& truck = runtime.CreateObject("Truck");
    SceneObject& projector = runtime.CreateObject("Decal");
    projector.transform.localPosition = {0, 1, -2};
    auto& decal = projector.AddComponent<DecalProjector>();
    decal.size = {2, 2, 1};
    decal.target = &truck;
    Vec3 onDoor(0.5f, 1.5f, -2);
    // The point lies (0.5, 0.5, 0) from the projector; divided by the size of 2 this gives 0.25.
    // Decal space is thus centred on the projector, with its borders at half a unit.
    EXPECT_NEAR(glm::distance(Vec3(decal.WorldToDecal() * Vec4(onDoor, 1)), Vec3(0.25f, 0.25f, 0)),
                0, 1e-5f);
    // Fixes the projection relative to the target as both stand now. From here the matrix follows
    // the truck, and moving the projector to -50 has no effect until the next rebuild.
    decal.Rebuild();
    truck.transform.localPosition = {10, 0, 0};
    projector.transform.localPosition = {-50, 0, 0};
    Vec3 movedDoor = onDoor + Vec3(10, 0, 0);
    EXPECT_NEAR(
        glm::distance(Vec3(decal.WorldToDecal() * Vec4(movedDoor, 1)), Vec3(0.25f, 0.25f, 0)), 0,
        1e-5f);
}

TEST_F(RenderDataTest, ImagesRoundTripThroughPngAndJpeg) {
    Bitmap image(8, 4, {10, 200, 30, 255});
    // One odd pixel in a corner shows up rows or columns that change places.
    image.SetPixel(7, 0, {250, 0, 0, 255});
    auto png = ImageCodec::Decode(ImageCodec::EncodePng(image));
    ASSERT_TRUE(png.has_value());
    // PNG loses nothing, so every byte must match.
    EXPECT_EQ(png->rgba, image.rgba);
    auto jpeg = ImageCodec::Decode(ImageCodec::EncodeJpeg(image, 75));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->width, 8);
    // JPEG does lose detail, hence the tolerance. The pixel sits in the corner opposite the red
    // one, where that colour disturbs it least.
    EXPECT_NEAR(jpeg->Pixel(0, 3)[1], 200, 12);
    EXPECT_LT(ImageCodec::EncodeJpeg(image, 10).size(), ImageCodec::EncodeJpeg(image, 100).size());
}

// Fill bytes, the start of an image, and a Huffman table whose sixteen length counts are all
// `count`, its symbols following.
std::vector<uint8_t> JpegWithHuffmanCounts(uint8_t count) {
    // The segment length counts its own two bytes, one table identifier and sixteen counts, then
    // the symbols. For a count of 18 that is 19 + 288 = 307, written high byte first as 0x01 and
    // 0x33.
    const std::size_t length = 2 + 17 + std::size_t{16} * count;
    std::vector<uint8_t> jpeg = {0xff,
                                 0xff,
                                 0xff,
                                 0xd8,
                                 0xff,
                                 0xc4,
                                 static_cast<uint8_t>(length >> 8),
                                 static_cast<uint8_t>(length & 0xff),
                                 0x00};
    jpeg.insert(jpeg.end(), 16, count);
    jpeg.insert(jpeg.end(), std::size_t{16} * count, 0x00);
    return jpeg;
}

TEST_F(RenderDataTest, UndecodableBytesAreLoggedNotFatal) {
    // A PNG header that claims 100000 x 100000 pixels must be refused before any allocation.
    const std::vector<uint8_t> hugePng = {0x89, 'P',  'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0,    0, 0,
                                          13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xa0, 0, 1,
                                          0x86, 0xa0, 8,   6,   0,    0,    0,    0,    0,    0, 0};
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0},
        {0xff, 0xd8, 0xff, 0xe0, 1, 2},
        {'h', 'i'},
        hugePng,
        // Found by fuzzing: a valid header, then a data chunk claiming 2 GB.
        {0x89, 'P', 'N', 'G',  0x0d, 0x0a, 0x1a, 0x0a, 0,   0,   0,   13, 'I', 'H', 'D',
         'R',  0,   0,   0,    32,   0,    0,    0,    32,  8,   6,   0,  0,   0,   0,
         0,    0,   0,   0x7f, 0xff, 0xff, 0xff, 'I',  'D', 'A', 'T', 1,  2,   3},
        // Found by fuzzing: a JPEG Huffman table of 16 x 18 symbols, past stb's room for 256,
        // after fill bytes before the start of the image.
        JpegWithHuffmanCounts(0x12),
        // Found by fuzzing: read as a TGA it claimed a picture of gigabytes.
        {0x5d, 0x00, 0x0a, '{', '"', 's', 'h', 'a', 'd', 'e',
         'r',  '"',  ':',  'r', '"', ':', ' ', '[', 'j', 'j'},
    };
    // Failure alone is not enough: each input, the empty one included, must leave its own message,
    // so the log starts empty every time.
    for (const auto& bytes : cases) {
        Log::Clear();
        EXPECT_FALSE(ImageCodec::Decode(bytes).has_value());
        EXPECT_TRUE(Log::Contains("image decoding"));
    }
    EXPECT_TRUE(ImageCodec::EncodePng(Bitmap()).empty());
    // The table check refuses only what does not fit: 256 symbols still reach the decoder.
    // Cut after four counts of 0x60, the table is still too big (found by fuzzing).
    std::vector<uint8_t> cutShort = JpegWithHuffmanCounts(0x60);
    // Nine bytes come before the counts. Keeping four of them at 96 each claims 384 symbols, more
    // than 256, although the symbols themselves are cut off.
    cutShort.resize(9 + 4);
    // The flag says whether the table check is what refuses: 16 x 18 = 288 is too many, while 16 x
    // 16 = 256 just fits.
    const std::vector<std::pair<std::vector<uint8_t>, bool>> tables = {
        {JpegWithHuffmanCounts(0x12), true},
        {JpegWithHuffmanCounts(0x10), false},
        {cutShort, true}};
    for (const auto& [jpeg, refused] : tables) {
        Log::Clear();
        // No case holds a whole image, so decoding fails either way and only the log tells which
        // step refused it.
        EXPECT_FALSE(ImageCodec::Decode(jpeg).has_value());
        EXPECT_EQ(Log::Contains("Huffman table"), refused) << jpeg.size();
    }
}

TEST_F(RenderDataTest, HeadlessCameraPictureIsItsBackground) {
    auto& cam = runtime.CreateObject("Photo").AddComponent<Camera>();
    cam.backgroundColor = {1, 0.5f, 0, 1};
    // The picture below rests on there being no graphics backend, so this stops the test if one is
    // set.
    ASSERT_EQ(Graphics::Backend(), nullptr);
    Bitmap photo = Graphics::RenderCamera(cam, 64, 32);
    EXPECT_EQ(photo.width, 64);
    // The last pixel of 64 x 32 also proves the height. Half of 255 is 127.5, which is rounded up
    // to 128.
    EXPECT_EQ(photo.Pixel(63, 31), (std::array<uint8_t, 4>{255, 128, 0, 255}));
    // The screen has no such substitute: without a backend there is nothing to capture.
    EXPECT_FALSE(Graphics::CaptureScreen().has_value());
}

}  // namespace
}  // namespace platform::test
