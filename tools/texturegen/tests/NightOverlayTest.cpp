// The night overlays light only the glass of the day image's windows, about 60 % of them.
#include <gtest/gtest.h>

#include <cmath>

#include "FacadeLayout.h"
#include "Rendered.h"

namespace texturegen {
namespace {

// Checks the drawn night image of each facade in the table against that facade's window layout.
// The table pairs a design name with a layout function, and the one parameterised test runs once
// per pair. It marks the pixels near lit glass, counts light outside them, samples one point per
// window and last checks the share of lit windows.
struct Overlay {
    const char* night;
    FacadeLayout (*layout)();
};

const Overlay kOverlays[] = {{"FacadeOfficeNight", OfficeLayout},
                             {"FacadeBrickNight", BrickLayout},
                             {"FacadeApartmentNight", ApartmentLayout},
                             {"FacadeWarehouseNight", WarehouseLayout},
                             {"FacadeShopNight", ShopLayout}};

class NightOverlayTest : public testing::TestWithParam<Overlay> {};

TEST_P(NightOverlayTest, OnlyLitGlassIsOpaque) {
    const RenderedDesign* r = Rendered(GetParam().night);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->design.alpha);
    const Canvas& c = *r->canvas;
    const FacadeLayout layout = GetParam().layout();
    // Layout units to pixels: an image 512 wide for a layout 16 wide gives 32 pixels a unit.
    const double sx = c.Width() / layout.width, sy = c.Height() / layout.height;

    // Every pixel's centre that is not within half a pixel of lit glass stays clear.
    std::vector<bool> nearLit(static_cast<std::size_t>(c.Width() * c.Height()), false);
    int lit = 0;
    for (const FacadeWindow& w : layout.windows) {
        if (!w.lit) continue;
        ++lit;
        for (const Rect& pane : w.panes) {
            const Rect g = VisibleGlass(w, pane);
            // One extra pixel on each side takes in glass edges that cut through a pixel: glass
            // from 10.4 to 20.7 marks rows 9 to 21.
            for (int y = static_cast<int>(g.y * sy) - 1;
                 y <= static_cast<int>((g.y + g.h) * sy) + 1; ++y) {
                for (int x = static_cast<int>(g.x * sx) - 1;
                     x <= static_cast<int>((g.x + g.w) * sx) + 1; ++x) {
                    if (x >= 0 && y >= 0 && x < c.Width() && y < c.Height()) {
                        nearLit[static_cast<std::size_t>(y * c.Width() + x)] = true;
                    }
                }
            }
        }
    }
    int stray = 0;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            if (!nearLit[static_cast<std::size_t>(y * c.Width() + x)] && c.Pixel(x, y).a > 0)
                ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "light outside the lit windows' glass";

    // Each window's glass centre: opaque when lit, clear when not.
    for (std::size_t i = 0; i < layout.windows.size(); ++i) {
        const FacadeWindow& w = layout.windows[i];
        const Rect g = VisibleGlass(w, w.panes[0]);
        // Glass under two pixels high is too thin to sample, so it is left out here; its window
        // still counts in the share below.
        if (g.h * sy < 2) continue;
        const Rgba p = c.Pixel(static_cast<int>((g.x + g.w / 2) * sx),
                               static_cast<int>((g.y + g.h * 0.9) * sy));
        if (w.lit) {
            EXPECT_GT(p.a, 0.9) << "window " << i << " is lit but its glass is clear";
        } else {
            EXPECT_EQ(p.a, 0) << "window " << i << " is dark but its glass shows light";
        }
    }
    // 12 lit of 20 windows give 0.6 and pass, 8 give 0.4 and fail. No windows at all give 0 / 0,
    // which is NaN and fails both checks.
    const double share = static_cast<double>(lit) / static_cast<double>(layout.windows.size());
    EXPECT_GE(share, 0.45);
    EXPECT_LE(share, 0.75);
}

INSTANTIATE_TEST_SUITE_P(Facades, NightOverlayTest, testing::ValuesIn(kOverlays),
                         [](const testing::TestParamInfo<Overlay>& param) {
                             return std::string(param.param.night);
                         });

}  // namespace
}  // namespace texturegen
