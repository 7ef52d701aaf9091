// The turn arrow: which way the route turns next and how far ahead, read from the drawn route
// and the truck's place, and its distance text.
#include "game/navigation/TurnArrow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GpsScene.h"
#include "TruckStandIn.h"
#include "game/navigation/NextTurn.h"
#include "platform/culture/CultureFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::Vec3;

// Each row gives a route, a truck position and the turn NextTurn should report. In these rows +z
// is the way out and +x lies to the right of it, so a leg from (0, 0, 100) to (100, 0, 100) is a
// right turn.
TEST(NextTurnTest, SideAndDistanceOfTheNextJunction) {
    struct Case {
        const char* what;
        std::vector<Vec3> route;  // start first
        Vec3 truck;
        TurnKind kind;
        float distance;
    };
    // The distance runs along the route from the point nearest the truck to the next turn: from z
    // 20 to the corner at z 100 is 80. A route with no turn left gives Straight and the length to
    // its end. The last two angle rows place the limit between a curve and a turn above 25 and at
    // most 40 degrees: 64.28 and 76.60 are 100 times the sine and cosine of 40. In the way-back
    // row the truck is 2 from both legs, and taking the second would give Straight and 20.
    const Case cases[] = {
        {"right at the corner",
         {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}},
         {0, 0, 20},
         TurnKind::Right,
         80},
        {"left at the corner",
         {{0, 0, 0}, {0, 0, 100}, {-100, 0, 100}},
         {0, 0, 20},
         TurnKind::Left,
         80},
        {"beside the road, read from its nearest point",
         {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}},
         {6, 0, 40},
         TurnKind::Right,
         60},
        {"a curve is no turn: straight on to the end",
         {{0, 0, 0}, {0, 0, 100}, {20, 0, 200}},
         {0, 0, 0},
         TurnKind::Straight,
         100 + 101.98039f},
        {"past a curve to the turn after it",
         {{0, 0, 0}, {0, 0, 100}, {10, 0, 200}, {-90, 0, 200}},
         {0, 0, 20},
         TurnKind::Left,
         80 + 100.49876f},
        {"the corner behind the truck no longer counts",
         {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}},
         {50, 0, 100},
         TurnKind::Straight,
         50},
        {"a doubled waypoint keeps the turn",
         {{0, 0, 0}, {0, 0, 100}, {0, 5, 100}, {100, 0, 100}},
         {0, 0, 20},
         TurnKind::Right,
         80},
        {"turns are read on the map, climbs aside",
         {{0, 0, 0}, {0, 30, 100}, {100, 0, 100}},
         {0, 0, 20},
         TurnKind::Right,
         80},
        {"a bend of 40 degrees is a turn",
         {{0, 0, 0}, {0, 0, 100}, {64.27876f, 0, 176.60444f}},
         {0, 0, 20},
         TurnKind::Right,
         80},
        {"one of 25 degrees is a curve",
         {{0, 0, 0}, {0, 0, 100}, {-42.26183f, 0, 190.63078f}},
         {0, 0, 20},
         TurnKind::Straight,
         180},
        {"a way back as near as the way out: the way out first",
         {{0, 0, 0}, {0, 0, 100}, {4, 0, 100}, {4, 0, 0}},
         {2, 0, 20},
         TurnKind::Right,
         80},
        {"one point: nothing ahead", {{5, 0, 5}}, {0, 0, 0}, TurnKind::Straight, 0},
    };
    for (const Case& c : cases) {
        const NextTurnInfo next = NextTurn(c.route, c.truck);
        EXPECT_EQ(next.kind, c.kind) << c.what;
        EXPECT_NEAR(next.distance, c.distance, 1e-3f) << c.what;
    }
}

// Below a kilometre the text is rounded to tens, and the unit is picked after that rounding: 994
// becomes 990 m, while 996 rounds to 1000 and so reads 1.0 km. Kilometres carry one decimal, with
// the culture's own decimal mark. A negative distance reads as 0 m.
TEST(TurnArrowTest, DistanceTextInMetresThenKilometres) {
    struct Case {
        const char* culture;
        float metres;
        const char* text;
    };
    const Case cases[] = {
        {"en-US", 0, "0 m"},         {"en-US", 84, "80 m"},    {"en-US", 86, "90 m"},
        {"en-US", 994, "990 m"},     {"en-US", 996, "1.0 km"}, {"en-US", 1549, "1.5 km"},
        {"en-US", 12345, "12.3 km"}, {"en-US", -3, "0 m"},     {"pt-BR", 1549, "1,5 km"},
        {"pt-BR", 420, "420 m"},
    };
    for (const Case& c : cases) {
        // The expected text depends on the culture, so the test stops here if it is not accepted.
        ASSERT_TRUE(platform::CultureFormat::SetCultureOverride(c.culture));
        EXPECT_EQ(TurnArrow::DistanceText(c.metres), c.text) << c.culture << " " << c.metres;
    }
    platform::CultureFormat::SetCultureOverride("");
}

class TurnArrowSceneTest : public testing::Test {
protected:
    // Destination first, as the calculator's routes come: a right turn 80 m ahead of (0, 0, 20).
    TurnArrowSceneTest()
        : scene(std::vector<RoadNode>{{{100, 0, 100}}, {{0, 0, 100}}, {{0, 0, 0}}}),
          truck(&scene.runtime.CreateObject("Truck")),
          standIn(truck) {
        // At z 20 on the first leg the corner at z 100 is 80 m ahead, the distance the first scene
        // test expects.
        truck->transform.SetPosition({0, 0, 20});
        platform::SceneObject& holder = scene.runtime.CreateObject("TurnArrow");
        plate = &holder.CreateChild("Plate");
        arrowImage = &plate->CreateChild("Arrow").AddComponent<platform::Image>();
        distance = &plate->CreateChild("Distance").AddComponent<platform::Text>();
        // The links are set by hand after the component is added, and before a test runs its first
        // frame.
        arrow = &holder.AddComponent<TurnArrow>();
        arrow->panel = plate;
        arrow->arrow = arrowImage;
        arrow->textDistance = distance;
    }

    GpsScene scene;
    platform::SceneObject* truck;
    TruckStandIn standIn;
    platform::SceneObject* plate = nullptr;
    platform::Image* arrowImage = nullptr;
    platform::Text* distance = nullptr;
    TurnArrow* arrow = nullptr;
};

// The plate follows the drawn route from frame to frame: hidden before DrawPath, shown after it,
// hidden again after HidePath. A frame must run after every change before the result can be read.
TEST_F(TurnArrowSceneTest, ShowsTheDrawnRouteAndHidesWithoutIt) {
    scene.Frame();
    EXPECT_FALSE(plate->ActiveSelf());

    RouteCalculator::DrawPath(scene.waypoints);
    scene.Frame();
    EXPECT_TRUE(plate->ActiveSelf());
    EXPECT_EQ(arrow->shownKind, TurnKind::Right);
    EXPECT_EQ(arrowImage->sprite, arrow->rightSprite);
    EXPECT_EQ(distance->text, "80 m");

    // The truck is now past the corner, 40 along the last leg of 100, so no turn remains and the
    // arrow counts the 60 m to the destination.
    truck->transform.SetPosition({40, 0, 100});
    scene.Frame();
    EXPECT_EQ(arrowImage->sprite, arrow->straightSprite);
    EXPECT_EQ(distance->text, "60 m");

    RouteCalculator::HidePath();
    scene.Frame();
    EXPECT_FALSE(plate->ActiveSelf());
}

// The route stays drawn here, so the missing truck alone has to hide the plate.
TEST_F(TurnArrowSceneTest, NoTruckNoArrow) {
    RouteCalculator::DrawPath(scene.waypoints);
    standIn.Set(nullptr);
    scene.Frame();
    EXPECT_FALSE(plate->ActiveSelf());
}

}  // namespace
}  // namespace game
