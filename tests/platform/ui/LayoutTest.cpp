// Anchored placement and canvas scaling: where rectangles land at the reference size and at
// other window sizes, and how rotation and scale move their corners.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasScaling.h"

namespace platform::test {
namespace {

// Checks computed placement against coordinates worked out by hand, to within 0.01 on each axis.
// The scaling tests build a CanvasScaling directly. The layout tests set the screen size, build a
// canvas with a few rectangles and read their corners in canvas units, where y grows upwards.
// Corners are asked for without running a frame, so they have to follow from the current anchors,
// transforms and screen size.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// In blend mode the scale is 2 raised to a mix of log2(width / 1280) and log2(height / 720). For
// 2560x720 the logs are 1 and 0, so a match of 0.5 gives 2^0.5. Expand takes the smaller ratio
// instead: 2400x1080 has ratios 1.875 and 1.5, giving 1.5. A zero side counts as one pixel, which
// keeps the scale above zero.
TEST(CanvasScalingTest, ScaleFactorBlendsWidthAndHeightInLogSpaceOrExpands) {
    constexpr auto kBlend = ScreenMatchMode::MatchWidthOrHeight;
    constexpr auto kExpand = ScreenMatchMode::Expand;
    struct Case {
        Vec2 window;
        float match;
        ScreenMatchMode mode;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, 0.5f, kBlend, 1.0f},
        {{1920, 1080}, 0.5f, kBlend, 1.5f},
        {{640, 360}, 0.5f, kBlend, 0.5f},
        {{2560, 720}, 0.5f, kBlend, std::sqrt(2.0f)},  // twice as wide: halfway in log space
        {{2560, 720}, 0.0f, kBlend, 2.0f},             // width only
        {{2560, 720}, 1.0f, kBlend, 1.0f},             // height only
        {{0, 0}, 0.5f, kBlend, std::sqrt(1.0f / 1280.0f * 1.0f / 720.0f)},  // minimised: one pixel
        // Expand ignores the match and keeps 1280x720 units on the screen both ways.
        {{1920, 1080}, 0.0f, kExpand, 1.5f},
        {{2400, 1080}, 0.5f, kExpand, 1.5f},  // 1600x720 units: the spare room goes to the sides
        {{1024, 768}, 0.5f, kExpand, 0.8f},   // 1280x960 units
        {{0, 0}, 0.5f, kExpand, 1.0f / 1280.0f},
    };
    for (const Case& c : cases) {
        CanvasScaling s(c.window, CanvasScaling::kReferenceResolution, c.match, c.mode);
        // The minimised cases expect scales near 0.001, so ExpectNear's tolerance of 0.01 would
        // accept a scale of zero here.
        EXPECT_NEAR(s.ScaleFactor(), c.scale, 1e-5f)
            << c.window.x << "x" << c.window.y << " match " << c.match << " mode "
            << static_cast<int>(c.mode);
    }
}

// Window y grows downwards from the top and canvas y upwards from the bottom. At scale 1.5, window
// point (123, 456) becomes (82, 720 - 304) = (82, 416) and has to come back unchanged.
TEST(CanvasScalingTest, WindowPixelsAndCanvasUnitsRoundTripWithFlippedY) {
    CanvasScaling s(Vec2(1920, 1080));
    ExpectNear(s.WindowToCanvas(Vec2(0, 0)), Vec2(0, 720), "window top-left is canvas top-left");
    ExpectNear(s.WindowToCanvas(Vec2(1920, 1080)), Vec2(1280, 0), "window bottom-right");
    ExpectNear(s.WindowToCanvas(Vec2(960, 540)), Vec2(640, 360), "centre");
    ExpectNear(s.CanvasToWindow(s.WindowToCanvas(Vec2(123, 456))), Vec2(123, 456), "round trip");
}

class LayoutTest : public UiFixture {};

// The size is the span between the anchors plus sizeDelta, and the pivot sits at its own fraction
// of that span, moved by the anchored position. For the full stretch with margins the size is 1280
// - 40 by 720 - 20, or 1240x700, centred on (640, 360), so it runs from (20, 10) to (1260, 710).
TEST_F(LayoutTest, AnchorsAndStretchPlaceRectanglesAtEveryWindowSize) {
    struct Case {
        const char* name;
        Vec2 window;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 expectMin, expectMax;
    };
    // The blended scale for this window is sqrt(2), so its canvas measures about 1810.2 by 509.1
    // units, and the 80-unit top bar starts at about 429.1.
    const float wideW = 2560.0f / std::sqrt(2.0f);  // canvas units across a 2560x720 window
    const float wideH = 720.0f / std::sqrt(2.0f);
    // clang-format off
    const Case cases[] = {
        // name, window, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, min, max
        {"centred box", {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50},
         {590, 335}, {690, 385}},
        {"offset from centre", {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -20},
         {100, 50}, {690, 315}, {790, 365}},
        {"bottom-left corner, pivot there", {1280, 720}, {0, 0}, {0, 0}, {0, 0}, {10, 20},
         {200, 100}, {10, 20}, {210, 120}},
        {"top-right corner", {1280, 720}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100},
         {1070, 610}, {1270, 710}},
        {"full stretch with margins", {1280, 720}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20},
         {20, 10}, {1260, 710}},
        {"top bar", {1280, 720}, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 640}, {1280, 720}},
        {"centred box, larger window", {1920, 1080}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0},
         {100, 50}, {590, 335}, {690, 385}},
        {"top bar, wide window", {2560, 720}, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80},
         {0, wideH - 80}, {wideW, wideH}},
        {"right edge box, wide window", {2560, 720}, {1, .5f}, {1, .5f}, {1, .5f}, {0, 0},
         {100, 100}, {wideW - 100, wideH / 2 - 50}, {wideW, wideH / 2 + 50}},
        {"half-width stretch, tall window", {720, 1280}, {0, 0}, {.5f, 1}, {0, 0}, {0, 0}, {0, 0},
         {0, 0}, {360, 1280}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The size is set before the canvas is built and measured. In the 720x1280 case the ratios
        // 0.5625 and 1.7778 cancel out at an even blend, so the scale is 1 and half the width is
        // 360 units.
        SetScreen(static_cast<int>(c.window.x), static_cast<int>(c.window.y));
        SceneObject& canvas = MakeCanvas(c.name);
        SceneObject& box = MakeRect(canvas, "Box", c.position, c.size);
        auto* rect = box.GetComponent<RectTransform>();
        // MakeRect sets just the position and size, so the anchors and pivot of each case replace
        // the defaults here, before the rectangle is read.
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        // Corner 0 is the bottom-left and corner 2 the top-right, which for an unrotated rectangle
        // are its minimum and maximum.
        auto corners = rect->Rect().Corners();
        ExpectNear(corners[0], c.expectMin, c.name);
        ExpectNear(corners[2], c.expectMax, c.name);
        runtime->Destroy(canvas);
        // No frame runs in this loop, so the destroy is flushed by hand before the next case
        // builds its own canvas.
        runtime->FlushDestroys();
    }
}

// Anchors are fractions of the parent's rectangle, not of the canvas. From 0.5 to 1 across the
// panel is x 640 to 840, and a sizeDelta of -20 takes 10 off each side, leaving 650 to 830.
TEST_F(LayoutTest, ChildrenFollowTheirParentsRectangle) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeRect(canvas, "Panel", {0, 0}, {400, 200});  // 440..840 x 260..460
    SceneObject& child = MakeRect(panel, "Child", {0, 0}, {-20, -20});
    auto* rect = child.GetComponent<RectTransform>();
    rect->anchorMin = {0.5f, 0};
    rect->anchorMax = {1, 1};
    auto corners = rect->Rect().Corners();
    ExpectNear(corners[0], {650, 270}, "right half of the panel, 10 in from each side");
    ExpectNear(corners[2], {830, 450}, "right half of the panel, 10 in from each side");
    // An object without a RectTransform passes its parent's rectangle on.
    SceneObject& plain = panel.CreateChild("Plain");
    ExpectNear(RectTransform::RectOf(plain).Corners()[0], {440, 260}, "pass-through");
}

TEST_F(LayoutTest, RotationAndScaleTurnTheRectangleAroundItsPivot) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& wheel = MakeRect(canvas, "Wheel", {0, 0}, {200, 100});
    // A clockwise quarter turn (negative about z): the long side stands up.
    wheel.transform.SetLocalEulerAngles({0, 0, -90});
    // Corners keep their identity when turned and are not sorted again. Corner 0 lies at (-100,
    // -50) from the pivot; a clockwise quarter turn maps (x, y) to (y, -x), giving (-50, 100) and
    // so (590, 460).
    auto corners = wheel.GetComponent<RectTransform>()->Rect().Corners();
    ExpectNear(corners[0], {590, 460}, "bottom-left goes to the top-left");
    ExpectNear(corners[2], {690, 260}, "top-right goes to the bottom-right");

    SceneObject& badge = MakeRect(canvas, "Badge", {0, 0}, {100, 100});
    auto* rect = badge.GetComponent<RectTransform>();
    rect->pivot = {0, 0};
    badge.transform.localScale = {2, 0.5f, 1};
    // With the pivot in its bottom-left corner, the badge grows from (640, 360) by 100 * 2 across
    // and 100 * 0.5 up.
    corners = rect->Rect().Corners();
    ExpectNear(corners[0], {640, 360}, "the pivot stays put");
    ExpectNear(corners[2], {840, 410}, "scaled away from the pivot");
}

TEST_F(LayoutTest, ACanvasWithItsOwnScalerReportsInSharedUnits) {
    SetScreen(2560, 720);
    SceneObject& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = 1.0f;  // scale 1 here, while the shared scaling is sqrt(2)
    // Zero size with anchors from 0 to 1 makes the rectangle exactly as large as the canvas.
    SceneObject& full = MakeRect(canvas, "Full", {0, 0}, {0, 0});
    full.GetComponent<RectTransform>()->anchorMin = {0, 0};
    full.GetComponent<RectTransform>()->anchorMax = {1, 1};
    auto corners = full.GetComponent<RectTransform>()->Rect().Corners();
    // Built after SetScreen, so that it describes the 2560x720 window. Converting back flips y,
    // which is why the bottom-left corner comes out at pixel row 720.
    CanvasScaling shared = CanvasScaling::ForScreen();
    // Whatever the canvas's own units, its full rectangle covers the whole window.
    ExpectNear(shared.CanvasToWindow(corners[0]), {0, 720}, "bottom-left pixel");
    ExpectNear(shared.CanvasToWindow(corners[2]), {2560, 0}, "top-right pixel");
}

}  // namespace
}  // namespace platform::test
