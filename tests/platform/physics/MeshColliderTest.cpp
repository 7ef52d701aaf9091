// A mesh collider that takes its triangles from a mesh resource: it stands where the file's
// triangles are, at the object's scale, merged or alone, and a faulty file gives no collider.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::test {
namespace {

// Writes small JSON meshes into a content directory under the test temp folder, loads them through
// a MeshCollider in a fresh Runtime, and probes the result with a ray from above. The file has to
// be written before the tick and the ray that follow, and the collider names it without folder or
// extension. One test compares measured heights with the slope in the file, the other expects no
// hit and a matching log message. The merge setting is static, so it is put back to true after
// each test.
class MeshFileCollider : public ::testing::Test {
protected:
    static std::filesystem::path ContentDir() {
        static const std::filesystem::path dir = [] {
            const std::filesystem::path d =
                std::filesystem::path(::testing::TempDir()) / "mesh_collider_content";
            // Also creates missing parents and accepts folders left by an earlier run. The
            // surrounding static runs this once per process.
            std::filesystem::create_directories(d / "resources" / "Meshes");
            return d;
        }();
        return dir;
    }
    static void WriteMesh(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a runtime reads it. An existing file of that name is overwritten.
        std::ofstream(ContentDir() / "resources" / "Meshes" / (name + ".json")) << text;
    }
    void TearDown() override { PhysicsWorld::mergeStaticScenery = true; }

    // The height a ray from high above meets at (x, z), or none.
    static std::optional<float> GroundAt(Runtime& runtime, float x, float z) {
        RaycastHit hit;
        // From y 100 with a length of 200 the ray ends at y -100, so a surface between those
        // heights can be met.
        if (!PhysicsWorld::Ensure(runtime).Raycast({x, 100, z}, {0, -1, 0}, 200,
                                                   Layers::kEverything, hit)) {
            return std::nullopt;
        }
        return hit.point.y;
    }
};

// A 2 m square rising from y 0 at x -1 to y 1 at x 1, in two triangles, as the generators
// write it (normals and uvs beside, sub-meshes over the indices).
constexpr const char* kSlope =
    R"({"positions": [-1, 0, -1, 1, 1, -1, 1, 1, 1, -1, 0, 1],
        "normals": [0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0],
        "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "indices": [0, 2, 1, 0, 3, 2],
        "subMeshes": [[0, 6]]})";

TEST_F(MeshFileCollider, StandsWhereTheFileSaysAtTheObjectsScaleMergedOrAlone) {
    WriteMesh("Slope", kSlope);
    for (bool merge : {true, false}) {
        // Set before the runtime and its scene exist, so the whole pass runs in one mode.
        PhysicsWorld::mergeStaticScenery = merge;
        Runtime runtime{RuntimeOptions{ContentDir()}};
        runtime.NewScene("Mesh");
        SceneObject& slope = runtime.CreateObject("Slope");
        slope.transform.localPosition = {10, 2, 0};
        slope.transform.localScale = {3, 2, 3};
        slope.AddComponent<MeshCollider>().mesh = "Slope";
        runtime.Tick(1.0 / 60.0);
        struct Case {
            float x;
            std::optional<float> y;
        };
        // The height is 2 + 2 * (1 + (x - 10) / 3) / 2. At x 8.5 the mesh's own x is -0.5, its
        // height 0.25, doubled by the scale to 0.5 and raised by 2 to 2.5. The scaled square ends
        // at x 13, so 14 misses.
        for (Case c : {Case{8.5f, 2.5f}, Case{10, 3}, Case{11.5f, 3.5f}, Case{14, std::nullopt}}) {
            // With z 0 the ray at x 10 would fall on the diagonal shared by both triangles; 0.5
            // keeps it inside one.
            const std::optional<float> y = GroundAt(runtime, c.x, 0.5f);
            ASSERT_EQ(y.has_value(), c.y.has_value()) << "merge " << merge << " at x " << c.x;
            if (y) {
                EXPECT_NEAR(*y, *c.y, 1e-3f) << "merge " << merge << " at x " << c.x;
            }
        }
    }
}

TEST_F(MeshFileCollider, AFaultyOrMissingFileGivesNoColliderAndNoCrash) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* logged;
    };
    // Most rows vary one triangle with corners (0,0,0), (1,0,0) and (0,0,1). Three positions allow
    // the indices 0 to 2, so 3 is the first one past the end.
    const Case cases[] = {
        {"Missing", nullptr, "no mesh named 'Missing'"},
        {"NotJson", "{\"positions\": [0, 0", "Meshes/NotJson.json for a collider"},
        {"NotAnObject", "[1, 2, 3]", "arrays of numbers"},
        {"NoIndices", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 0, 1]})", "arrays of numbers"},
        {"LooseCoordinate", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 0], "indices": [0, 1, 2]})",
         "x, y, z per position"},
        {"IndexPastTheEnd", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 0, 1], "indices": [0, 1, 3]})",
         "an index does not name a position"},
        {"NegativeIndex", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 0, 1], "indices": [0, -1, 2]})",
         "an index does not name a position"},
        {"HalfTriangle", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 0, 1], "indices": [0, 1]})",
         "whole triangles"},
        {"TextIndex", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 0, 1], "indices": [0, "1", 2]})",
         "arrays of numbers"},
    };
    for (const Case& c : cases) {
        if (c.text) WriteMesh(c.name, c.text);
        // Three rows expect the same "arrays of numbers" text, so a message kept from an earlier
        // row could pass for this one.
        Log::Clear();
        Runtime runtime{RuntimeOptions{ContentDir()}};
        runtime.NewScene("Mesh");
        SceneObject& o = runtime.CreateObject(c.name);
        // Stretches the triangle's legs to 100, so the ray at (0.1, 0.1) would strike it if a
        // collider were built after all.
        o.transform.localScale = {100, 1, 100};
        o.AddComponent<MeshCollider>().mesh = c.name;
        runtime.Tick(1.0 / 60.0);
        EXPECT_EQ(GroundAt(runtime, 0.1f, 0.1f), std::nullopt) << c.name;
        EXPECT_TRUE(Log::Contains(c.logged)) << c.name << " logs: " << c.logged;
    }
}

}  // namespace
}  // namespace platform::test
