// Mesh combining: one mesh on the object that reproduces its scenery in place, the sources
// hidden, and the behaviour switched off afterwards.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "game/scene/MeshCombine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"

namespace game::test {
namespace {

using platform::MeshFilter;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec3;

// Builds small pieces of scenery, adds MeshCombine to the root and lets a frame run the merge. The
// result is read from the root's own MeshFilter, while the sources are judged by whether their
// renderers are still enabled. Holder makes one drawable object, and WorldVertices turns meshes
// into world positions, so that geometry can be compared before and after the merge whatever space
// it is stored in.
class MeshCombineTest : public SceneFixture {
protected:
    // A scenery object with a mesh and a renderer.
    static MeshFilter& Holder(SceneObject& o, const char* mesh = "Cube") {
        auto& filter = o.AddComponent<MeshFilter>();
        filter.SetSharedMesh(platform::MeshPrimitives::Named(mesh));
        o.AddComponent<MeshRenderer>();
        return filter;
    }
    // Every vertex of the holders' meshes in world space, in holder order.
    static std::vector<Vec3> WorldVertices(const std::vector<MeshFilter*>& holders) {
        std::vector<Vec3> out;
        for (MeshFilter* h : holders) {
            // Each holder's own matrix is applied, so the same function reads separate sources and
            // a merged mesh alike. The w of 1 makes translation count.
            const platform::Mat4 toWorld = h->GetTransform().LocalToWorld();
            for (const Vec3& p : h->SharedMesh()->positions) {
                out.push_back(Vec3(toWorld * platform::Vec4(p, 1)));
            }
        }
        return out;
    }
};

TEST_F(MeshCombineTest, ThePlacedMeshReproducesTheSceneryWhereItStood) {
    SceneObject& street = runtime->CreateObject("Street");
    street.transform.localPosition = {100, 0, -20};
    street.transform.SetLocalEulerAngles({0, 30, 0});
    // The root is moved, turned and scaled, so the merged vertices must be stored in its local
    // space. Stored in world space, they would be transformed a second time when drawn.
    street.transform.localScale = {2, 2, 2};
    MeshFilter& ground = Holder(street);
    SceneObject& lamp = street.CreateChild("Lamp");
    lamp.transform.localPosition = {3, 1, 0};
    lamp.transform.SetLocalEulerAngles({0, 0, 90});
    MeshFilter& lampMesh = Holder(lamp, "Cylinder");
    SceneObject& sign = lamp.CreateChild("Sign");
    sign.transform.localPosition = {0, 2, 1};
    sign.transform.localScale = {1, 0.5f, -1};  // mirrored
    MeshFilter& signMesh = Holder(sign);
    // Taken before the component is added, since the merge replaces the mesh in the ground's
    // filter. The holders are listed parent first, then down the chain, which is the order the
    // merged vertices are expected in.
    const std::vector<Vec3> before = WorldVertices({&ground, &lampMesh, &signMesh});

    auto& combine = street.AddComponent<MeshCombine>();
    Frame();
    // The ground alone is enough now, because its filter holds the combined mesh of the three
    // objects.
    const std::vector<Vec3> after = WorldVertices({&ground});
    ASSERT_EQ(after.size(), before.size());
    // Vertices are matched index by index, so a merge that visited the objects in another order
    // would fail even with the right shape. The tolerance covers float rounding through the nested
    // transforms at coordinates around 100.
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_NEAR(glm::length(after[i] - before[i]), 0.0f, 1e-3f) << "vertex " << i;
    }
    EXPECT_EQ(ground.SharedMesh()->SubMeshCount(), 1u);
    EXPECT_TRUE(ground.SharedMesh()->IsValid());
    // The sources must stop drawing or the scenery would appear twice, while the root's renderer
    // stays on because it now draws everything.
    EXPECT_FALSE(lamp.GetComponent<MeshRenderer>()->Enabled());
    EXPECT_FALSE(sign.GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(street.GetComponent<MeshRenderer>()->Enabled());
    // Only the behaviour is switched off; the object has to stay active for the combined mesh to
    // be seen.
    EXPECT_FALSE(combine.Enabled());
    EXPECT_TRUE(street.ActiveSelf());
}

TEST_F(MeshCombineTest, AnObjectWithoutDescendantsGetsACopyOfItsOwnMeshThatStays) {
    SceneObject& rock = runtime->CreateObject("Rock");
    rock.transform.localPosition = {5, 0, 5};
    MeshFilter& holder = Holder(rock);
    // Held in its own variable because the filter will point to another mesh after the frame.
    const auto original = holder.SharedMesh();
    auto& combine = rock.AddComponent<MeshCombine>();
    Frame();
    const auto combined = holder.SharedMesh();
    ASSERT_NE(combined, nullptr);
    // A different id with equal positions and indices means that the filter received a new mesh
    // and not the original one back.
    EXPECT_NE(combined->Id(), original->Id());
    EXPECT_EQ(combined->positions, original->positions);
    EXPECT_EQ(combined->indices, original->indices);
    EXPECT_FALSE(combine.Enabled());
    Frame(3);
    // Compares the handles and not the contents, so rebuilding an identical mesh in a later frame
    // would also fail.
    EXPECT_EQ(holder.SharedMesh(), combined) << "switched off, it combines nothing more";
    EXPECT_TRUE(rock.GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(MeshCombineTest, WhatDrawsNothingIsLeftOut) {
    SceneObject& yard = runtime->CreateObject("Yard");
    MeshFilter& holder = Holder(yard);
    SceneObject& stored = yard.CreateChild("StoredCrate");
    Holder(stored);
    // Three children are left out for three different reasons: this one is inactive, the next has
    // its renderer disabled, and the third has a mesh but no renderer.
    stored.SetActive(false);
    SceneObject& hidden = yard.CreateChild("HiddenCrate");
    Holder(hidden).Owner().GetComponent<MeshRenderer>()->SetEnabled(false);
    SceneObject& collisionOnly = yard.CreateChild("CollisionShape");
    collisionOnly.AddComponent<MeshFilter>().SetSharedMesh(platform::MeshPrimitives::Named("Cube"));
    SceneObject& bench = yard.CreateChild("Bench");
    Holder(bench);
    yard.AddComponent<MeshCombine>();
    Frame();
    // Five cubes are present, but only the yard's own and the bench's count, hence twice the
    // vertices of one cube.
    EXPECT_EQ(holder.SharedMesh()->VertexCount(),
              2 * platform::MeshPrimitives::Named("Cube")->VertexCount());
    EXPECT_TRUE(stored.GetComponent<MeshRenderer>()->Enabled())
        << "an inactive source stays as it was, for when it shows";
}

TEST_F(MeshCombineTest, WithoutAMeshOfItsOwnItSaysSoAndStops) {
    // Emptied first, so that a message left by an earlier test cannot satisfy the check below.
    platform::Log::Clear();
    SceneObject& empty = runtime->CreateObject("EmptyScenery");
    Holder(empty.CreateChild("Crate"));
    auto& combine = empty.AddComponent<MeshCombine>();
    Frame();
    EXPECT_FALSE(combine.Enabled());
    EXPECT_TRUE(platform::Log::Contains("has no MeshFilter"));
    // With no combined mesh to take its place, the crate must go on drawing itself.
    EXPECT_TRUE(empty.Child(0)->GetComponent<MeshRenderer>()->Enabled());
}

}  // namespace
}  // namespace game::test
