// The mission polyline: one segment per pair of consecutive numbered points, drawn once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/navigation/DrawMissionPath.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/LineRenderer.h"

namespace game {
namespace {

using platform::LineRenderer;
using platform::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// A path object at (0, 5, 0) whose children are the named points at the given positions.
class MissionPath : public testing::Test {
protected:
    void SetUp() override {
        runtime.NewScene("Mission");
        // The log is shared between tests, so an old message could otherwise satisfy the check for
        // a missing point.
        platform::Log::Clear();
    }
    // Points are given relative to the path object, which stands 5 up: a point at (10, 1, 0) has
    // the world position (10, 6, 0). The lines appear only with the next Frame, so a test can
    // still change the points or the material after this call.
    DrawMissionPath& Build(const std::vector<std::pair<std::string, Vec3>>& points) {
        platform::SceneObject& path = runtime.CreateObject("Mission Path");
        path.transform.localPosition = Vec3(0, 5, 0);
        for (const auto& [name, position] : points) {
            path.CreateChild(name).transform.localPosition = position;
        }
        auto& behaviour = path.AddComponent<DrawMissionPath>();
        behaviour.material.color = {0.0f, 0.4f, 1.0f, 1.0f};
        return behaviour;
    }
    // Gives null for a point without a line. The point itself must exist, because the result of
    // Find is used unchecked.
    static const LineRenderer* LineOf(const DrawMissionPath& path, const char* point) {
        return path.Owner().Find(point)->GetComponent<LineRenderer>();
    }
    void Frame() { runtime.Tick(1.0 / 60.0); }

    // The layer file supplies the name "Minimap" that the lines are checked against.
    platform::Runtime runtime{{.layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
};

TEST_F(MissionPath, ThreePointsGiveTwoSegmentsCarriedByTheirFirstPoint) {
    const DrawMissionPath& path = Build({{"1", {0, 0, 0}}, {"2", {10, 1, 0}}, {"3", {10, 2, 20}}});
    Frame();

    const LineRenderer* first = LineOf(path, "1");
    const LineRenderer* second = LineOf(path, "2");
    // Stops the test here if a line is missing, since both pointers are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(LineOf(path, "3"), nullptr);
    // Full world positions, heights included.
    EXPECT_THAT(first->WorldPositions(), ElementsAre(Vec3(0, 5, 0), Vec3(10, 6, 0)));
    // Starts exactly where the first segment ends, so the two join into one unbroken line.
    EXPECT_THAT(second->WorldPositions(), ElementsAre(Vec3(10, 6, 0), Vec3(10, 7, 20)));
    for (const LineRenderer* line : {first, second}) {
        EXPECT_EQ(line->Owner().layer, platform::Layers::NameToLayer("Minimap"));
        EXPECT_EQ(line->startWidth, DrawMissionPath::kLineWidth);
        EXPECT_EQ(line->endWidth, DrawMissionPath::kLineWidth);
        EXPECT_EQ(line->material, path.material);
    }
}

TEST_F(MissionPath, PointsAreTakenByNameNotByChildOrder) {
    // The children are created in reverse, yet the line must run from "1" to "2" and be carried by
    // "1".
    const DrawMissionPath& path = Build({{"2", {10, 0, 0}}, {"1", {0, 0, 0}}});
    Frame();

    ASSERT_NE(LineOf(path, "1"), nullptr);
    EXPECT_THAT(LineOf(path, "1")->WorldPositions(), ElementsAre(Vec3(0, 5, 0), Vec3(10, 5, 0)));
    EXPECT_EQ(LineOf(path, "2"), nullptr);
}

TEST_F(MissionPath, ASinglePointDrawsNothing) {
    Build({{"1", {0, 0, 0}}});
    Frame();
    EXPECT_THAT(runtime.FindObjectsOfType<LineRenderer>(), IsEmpty());
}

TEST_F(MissionPath, APointWithALineKeepsIt) {
    DrawMissionPath& path = Build({{"1", {0, 0, 0}}, {"2", {10, 0, 0}}});
    // Added before the first frame, so the path finds a line already there. It must neither add a
    // second one nor reset the width of 3 to its own.
    auto& own = path.Owner().Find("1")->AddComponent<LineRenderer>();
    own.startWidth = 3.0f;
    Frame();

    EXPECT_EQ(path.Owner().Find("1")->GetComponents<LineRenderer>().size(), 1u);
    EXPECT_EQ(LineOf(path, "1")->startWidth, 3.0f);
}

// With point 3 missing, both 2-3 and 3-4 are lost, while 1-2 is still drawn.
TEST_F(MissionPath, AGapInTheNumberingLosesOnlyTheSegmentsAtIt) {
    const DrawMissionPath& path =
        Build({{"1", {0, 0, 0}}, {"2", {10, 0, 0}}, {"4", {30, 0, 0}}, {"5", {40, 0, 0}}});
    Frame();

    EXPECT_NE(LineOf(path, "1"), nullptr);
    EXPECT_EQ(LineOf(path, "2"), nullptr);
    // Four children walk the numbers 1 to 4 only, so 4-5 is never reached.
    EXPECT_EQ(LineOf(path, "4"), nullptr);
    // The warning names the number that was looked for, which leads straight to the gap in the
    // scene.
    EXPECT_TRUE(platform::Log::Contains("no point 3"));
}

}  // namespace
}  // namespace game
