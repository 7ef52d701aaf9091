// The line-of-sight fader on a small street: a camera looking down +z at a target 30 ahead and
// buildings put in the way, each a box collider with a renderer on the buildings' layer.
#include <gtest/gtest.h>

#include <string>

#include "CameraRigFixture.h"
#include "game/cockpit/FadeoutLineOfSight.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using platform::Vec3;

// Puts box buildings between a camera and its target, steps the runtime and reads what the fader
// did: its fadedOutObjects list, and the shader and alpha of the building's materials. Building()
// makes a blocker, ClearView() moves the target so that it is no longer in the way, and Steps()
// advances time. A blocking building loses 0.02 alpha a step from 1 down to 0.3, gains it back
// when the view clears, and leaves the list once restored.
constexpr int kBuildingLayer = 14;
constexpr platform::Color kBrick{0.62f, 0.33f, 0.25f, 1};

class LineOfSight : public testing::Test {
protected:
    void SetUp() override {
        runtime.NewScene("Street");
        platform::Time::SetTimeScale(1);
        eye = &runtime.CreateObject("Camera");
        eye->transform.localPosition = Vec3(0, 2, 0);
        target = &runtime.CreateObject("Truck");
        target->transform.localPosition = Vec3(0, 2, 30);
        fader = &eye->AddComponent<FadeoutLineOfSight>();
        fader->target = target;
        fader->layerMask = platform::Layers::Mask(kBuildingLayer);
    }
    // The time scale is static and one test leaves it at zero.
    void TearDown() override { platform::Time::SetTimeScale(1); }

    platform::SceneObject& Building(const std::string& name, Vec3 position, Vec3 size,
                                    int layer = kBuildingLayer) {
        platform::SceneObject& b = runtime.CreateObject(name);
        b.layer = layer;
        b.transform.localPosition = position;
        b.AddComponent<platform::BoxCollider>().size = size;
        platform::MeshRenderer& renderer = b.AddComponent<platform::MeshRenderer>();
        renderer.isStatic = true;
        renderer.materials = {platform::Material{.name = "Brick", .color = kBrick},
                              platform::Material{.name = "Roof", .mainTexture = "Textures/Roof"}};
        return b;
    }
    // The truck drives out from behind the building.
    void ClearView() { target->transform.localPosition = Vec3(40, 2, 0); }
    // One physics step of game time per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Tick(platform::Time::kFixedDeltaTime);
    }
    static platform::MeshRenderer& RendererOf(platform::SceneObject& o) {
        return *o.GetComponent<platform::MeshRenderer>();
    }
    static float Alpha(const platform::SceneObject& o) {
        return o.GetComponent<platform::MeshRenderer>()->materials[0].color.a;
    }

    // The macro has to be a string literal, as it is joined to the path next to it at compile
    // time.
    platform::Runtime runtime{{.layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
    platform::SceneObject* eye = nullptr;
    platform::SceneObject* target = nullptr;
    FadeoutLineOfSight* fader = nullptr;
};

struct BlockCase {
    std::string name;
    float cameraYaw;
    Vec3 targetPosition;
    Vec3 position;
    Vec3 size;
};

class Blocking : public LineOfSight, public testing::WithParamInterface<BlockCase> {};

// However many of the five rays it stops, a building fades the same way: 0.7 s down to 0.3.
TEST_P(Blocking, FadesOutInSevenTenthsOfASecond) {
    const BlockCase& c = GetParam();
    eye->transform.SetLocalEulerAngles(Vec3(0, c.cameraYaw, 0));
    target->transform.localPosition = c.targetPosition;
    platform::SceneObject& b = Building("Block", c.position, c.size);

    // One step is enough to list the building, swap its shader and take off the first 0.02.
    Steps(1);
    ASSERT_EQ(fader->fadedOutObjects.size(), 1u);
    EXPECT_EQ(RendererOf(b).materials[0].shader, "Alpha/Diffuse");
    EXPECT_NEAR(Alpha(b), 0.98f, 1e-4f);
    // 34 steps in all: 1 - 34 × 0.02 = 0.32. The 35th reaches 0.3, and ten more show that the fade
    // stops there.
    Steps(33);
    EXPECT_NEAR(Alpha(b), 0.32f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(Alpha(b), 0.3f, 1e-4f);
    Steps(10);
    EXPECT_NEAR(Alpha(b), 0.3f, 1e-4f);
    EXPECT_EQ(fader->fadedOutObjects.size(), 1u);
}

// The central ray runs at x = 0 and y = 2. The thin post covers x from 0.25 to 0.35 and the top
// bar y from 2.25 to 2.35, so it misses both; the turned camera's post covers z from -0.35 to
// -0.25 for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Rays, Blocking,
    testing::Values(
        BlockCase{"AllFive", 0, {0, 2, 30}, {0, 2, 10}, {6, 6, 2}},
        // A thin post only the ray offset to the camera's right meets.
        BlockCase{"OnlyTheRightRay", 0, {0, 2, 30}, {0.3f, 2, 10}, {0.1f, 6, 0.1f}},
        BlockCase{"OnlyTheTopRay", 0, {0, 2, 30}, {0, 2.3f, 10}, {6, 0.1f, 0.1f}},
        // The camera turned to face +x: its right is world -z.
        BlockCase{
            "OnlyTheRightRayOfATurnedCamera", 90, {30, 2, 0}, {10, 2, -0.3f}, {0.1f, 6, 0.1f}}),
    CameraCaseName());

TEST_F(LineOfSight, KeepsTheColourAndTextureAndGivesTheOriginalsBackWhenClear) {
    platform::SceneObject& b = Building("Block", {0, 2, 10}, {6, 6, 2});
    // Copied by value before the fade touches them, to compare with at the end.
    const std::vector<platform::Material> originals = RendererOf(b).materials;
    Steps(40);
    const platform::Material& faded = RendererOf(b).materials[0];
    EXPECT_FLOAT_EQ(faded.color.r, kBrick.r);
    EXPECT_FLOAT_EQ(faded.color.g, kBrick.g);
    EXPECT_EQ(RendererOf(b).materials[1].mainTexture, "Textures/Roof");

    ClearView();
    // 0.3 + 34 × 0.02 = 0.98, so the entry has to be there still. Two steps more are enough to
    // reach 1, where it is dropped and the originals return.
    Steps(34);
    EXPECT_EQ(fader->fadedOutObjects.size(), 1u);
    EXPECT_NEAR(Alpha(b), 0.98f, 1e-3f);
    Steps(2);
    EXPECT_TRUE(fader->fadedOutObjects.empty());
    EXPECT_EQ(RendererOf(b).materials, originals);
}

TEST_F(LineOfSight, BlockingAgainWhileFadingBackReusesTheEntryFromItsAlpha) {
    platform::SceneObject& b = Building("Block", {0, 2, 10}, {6, 6, 2});
    Steps(40);
    ClearView();
    Steps(20);
    ASSERT_NEAR(Alpha(b), 0.7f, 1e-3f);

    // Blocked again at 0.7, the building goes on down from there to 0.68. A second entry would
    // make the list two long, and a restart from full would show 0.98.
    target->transform.localPosition = Vec3(0, 2, 30);
    Steps(1);

    EXPECT_EQ(fader->fadedOutObjects.size(), 1u);
    EXPECT_NEAR(Alpha(b), 0.68f, 1e-3f);
}

TEST_F(LineOfSight, ADestroyedBuildingsEntryIsDroppedOnceFadedBack) {
    platform::SceneObject& b = Building("Block", {0, 2, 10}, {6, 6, 2});
    Steps(10);
    // Ten steps left the alpha at 0.8. The entry stays after its renderer is gone, with an empty
    // reference, and needs about ten steps to count back to 1; twenty leave room.
    runtime.Destroy(b);
    Steps(1);
    ASSERT_EQ(fader->fadedOutObjects.size(), 1u);
    EXPECT_FALSE(fader->fadedOutObjects[0].renderer);
    Steps(20);
    EXPECT_TRUE(fader->fadedOutObjects.empty());
}

struct MissCase {
    std::string name;
    Vec3 position;
    int layer;
};

class NotBlocking : public LineOfSight, public testing::WithParamInterface<MissCase> {};

TEST_P(NotBlocking, LeavesTheBuildingAsItIs) {
    const MissCase& c = GetParam();
    platform::SceneObject& b = Building("Block", c.position, {6, 6, 2}, c.layer);
    Steps(5);
    EXPECT_TRUE(fader->fadedOutObjects.empty());
    EXPECT_EQ(RendererOf(b).materials[0].shader, "Standard");
}

// The first box spans z from 32 to 34, past the target at 30, and the second lies behind the
// camera; the third would block but for its layer.
INSTANTIATE_TEST_SUITE_P(Misses, NotBlocking,
                         testing::Values(MissCase{"BeyondTheTarget", {0, 2, 33}, kBuildingLayer},
                                         MissCase{"BehindTheCamera", {0, 2, -4}, kBuildingLayer},
                                         MissCase{"OnAnotherLayer", {0, 2, 10}, 0}),
                         CameraCaseName());

TEST_F(LineOfSight, ADisabledRendererIsNotFaded) {
    platform::SceneObject& b = Building("Block", {0, 2, 10}, {6, 6, 2});
    // The collider still stands in the way, so it is the renderer's state that rules the building
    // out.
    RendererOf(b).SetEnabled(false);
    Steps(5);
    EXPECT_TRUE(fader->fadedOutObjects.empty());
}

TEST_F(LineOfSight, FadesOnGameTimeOnly) {
    platform::SceneObject& b = Building("Block", {0, 2, 10}, {6, 6, 2});
    Steps(10);
    const float alpha = Alpha(b);
    // The ticks still pass real time, but at scale zero no game time, so the alpha may not move at
    // all.
    platform::Time::SetTimeScale(0);
    Steps(10);
    EXPECT_FLOAT_EQ(Alpha(b), alpha);
}

TEST_F(LineOfSight, DoesNothingWithoutATarget) {
    fader->target = nullptr;
    Building("Block", {0, 2, 10}, {6, 6, 2});
    Steps(5);
    EXPECT_TRUE(fader->fadedOutObjects.empty());
}

}  // namespace
}  // namespace game
