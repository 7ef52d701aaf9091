// The bot's route geometry: merged points, projection within a window, the look-ahead past the end
// and the speed corners allow.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/autodrive/AutoDrivePath.h"

namespace game::test {
namespace {

using platform::Vec2;
using platform::Vec3;

TEST(AutoDrivePath, DropsHeightsRepeatsAndBrokenPoints) {
    const std::vector<Vec3> points{{0, -80, 0}, {0, 5, 0}, {NAN, 0, 3}, {0, 0, 10}, {10, 0, 10}};
    const AutoDrivePath path(points, 8);
    EXPECT_FLOAT_EQ(path.Length(), 20.0f);
    EXPECT_EQ(path.PointAt(15), Vec2(5, 10));
    EXPECT_EQ(path.PointAt(path.Length()), Vec2(10, 10));
}

TEST(AutoDrivePath, LooksAheadPastTheEndAlongTheLastLeg) {
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    const AutoDrivePath path(points, 8);
    EXPECT_EQ(path.PointAt(-3), Vec2(0, 0));
    EXPECT_EQ(path.PointAt(25), Vec2(15, 10));
}

TEST(AutoDrivePath, ProjectionStaysInItsWindowOnAHairpin) {
    // Two legs 4 m apart: a point beside the second leg is nearer to it, but a truck still on the
    // first leg must not jump there.
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 50}, {4, 0, 50}, {4, 0, 0}};
    const AutoDrivePath path(points, 8);
    const Vec2 nearSecondLeg{3, 20};
    EXPECT_NEAR(path.Project(nearSecondLeg, 10, 40), 20.0f, 1e-4f);
    EXPECT_NEAR(path.Project(nearSecondLeg, 0, path.Length()), 84.0f, 1e-4f);
}

// Which way the sharpest corner between two distances turns and how sharply.
TEST(AutoDrivePath, SharpestTurnGivesTheCornersSideAndCurvature) {
    const float quarter = std::numbers::pi_v<float> / 2;
    // A gentle left at 50 (an arc's vertex between short legs), a square right at 100.
    const std::vector<Vec3> points{
        {0, 0, 0}, {0, 0, 45}, {-0.5f, 0, 50}, {-0.5f, 0, 100}, {100, 0, 100}};
    const AutoDrivePath path(points, 8);
    const struct {
        const char* name;
        float from, to;
        float curvature;
    } cases[] = {
        {"straight road", 0, 40, 0},
        {"the square right", 60, 120, -quarter / 8},
        {"the sharper of the two", 0, 120, -quarter / 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(path.SharpestTurn(c.from, c.to), c.curvature, 1e-5f);
    }
    EXPECT_GT(path.SharpestTurn(40, 60), 0.0f) << "the gentle one turns left";
    EXPECT_NEAR(path.DirectionAt(20).y, 1.0f, 1e-5f);
    EXPECT_NEAR(path.DirectionAt(140).x, 1.0f, 1e-5f);
}

TEST(AutoDrivePath, CornerSpeedFollowsTheSharpestTurnAhead) {
    constexpr float kLateral = 2, kBrake = 1.5f, kFloor = 1;
    const std::vector<Vec3> straight{{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
    EXPECT_TRUE(
        std::isinf(AutoDrivePath(straight, 8).CornerSpeedLimit(0, kLateral, kBrake, kFloor)));

    // A square corner between long legs turns over the 8 m span.
    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 100}, {-100, 0, 100}};
    const AutoDrivePath corner(square, 8);
    const float atCorner = std::sqrt(kLateral * 8 / (std::numbers::pi_v<float> / 2));
    EXPECT_NEAR(corner.CornerSpeedLimit(100, kLateral, kBrake, kFloor), atCorner, 1e-4f);
    EXPECT_NEAR(corner.CornerSpeedLimit(50, kLateral, kBrake, kFloor),
                std::sqrt(atCorner * atCorner + 2 * kBrake * 50), 1e-3f);
    // Still limited while the truck is inside the corner, free once through it.
    EXPECT_NEAR(corner.CornerSpeedLimit(105, kLateral, kBrake, kFloor), atCorner, 1e-4f);
    EXPECT_TRUE(std::isinf(corner.CornerSpeedLimit(110, kLateral, kBrake, kFloor)));
    EXPECT_FLOAT_EQ(corner.CornerSpeedLimit(100, kLateral, kBrake, 10), 10.0f);

    // The same quarter turn drawn as a smooth arc of radius 40 allows far more.
    std::vector<Vec3> arc;
    for (int i = 0; i <= 18; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 36;
        arc.push_back({40 - 40 * std::cos(a), 0, 40 * std::sin(a)});
    }
    const float arcLimit = AutoDrivePath(arc, 8).CornerSpeedLimit(30, kLateral, kBrake, kFloor);
    EXPECT_NEAR(arcLimit, std::sqrt(kLateral * 40), 0.2f);
}

}  // namespace
}  // namespace game::test
