// The window layouts of the façades and their fixed pattern of lit windows.
#include "FacadeLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Random.h"

namespace texturegen {
namespace {

constexpr double kFloor = 3.5;

// A window split into `columns` x `rows` panes by bars `bar` wide inside a frame `frame` wide.
FacadeWindow Window(Rect opening, int columns, int rows, double frame, double bar) {
    FacadeWindow w;
    w.opening = opening;
    const double innerW = opening.w - 2 * frame, innerH = opening.h - 2 * frame;
    const double paneW = (innerW - (columns - 1) * bar) / columns;
    const double paneH = (innerH - (rows - 1) * bar) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            w.panes.push_back({opening.x + frame + c * (paneW + bar),
                               opening.y + frame + r * (paneH + bar), paneW, paneH});
        }
    }
    return w;
}

// About 60 % of the windows lit, picked by a seeded shuffle; a mix of warm and cool yellows.
FacadeLayout Light(FacadeLayout layout, std::uint64_t seed) {
    Random random(seed);
    std::vector<std::size_t> order(layout.windows.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    }
    const auto lit = static_cast<std::size_t>(std::lround(0.6 * static_cast<double>(order.size())));
    static const Rgb kLights[] = {
        {1.0, 0.78, 0.42}, {1.0, 0.86, 0.58}, {0.98, 0.93, 0.72}, {0.9, 0.93, 0.85}};
    for (std::size_t i = 0; i < lit; ++i) {
        FacadeWindow& w = layout.windows[order[i]];
        w.lit = true;
        w.light = kLights[random.Below(4)];
    }
    return layout;
}

// Blinds and shutters vary from window to window, the same by day and by night.
void Furnish(FacadeLayout& layout, std::uint64_t seed, double blinds, double shutters) {
    Random random(seed);
    for (FacadeWindow& w : layout.windows) {
        if (random.Chance(blinds)) w.blind = random.Range(0.15, 0.7);
        if (random.Chance(shutters)) w.shutter = random.Range(0.2, 0.6);
    }
}

}  // namespace

Rect VisibleGlass(const FacadeWindow& window, const Rect& pane) {
    const Rect& o = window.opening;
    const double coveredTo = o.y + o.h * window.shutter;
    const double top = std::max(pane.y, coveredTo);
    return {pane.x, top, pane.w, std::max(0.0, pane.y + pane.h - top)};
}

FacadeLayout OfficeLayout() {
    // Curtain wall: six 1.333 m modules a floor; vision glass between the spandrel bands.
    FacadeLayout layout;
    const double module = 8.0 / 6;
    for (int floor = 0; floor < 2; ++floor) {
        const double top = floor * kFloor + 0.35;
        for (int m = 0; m < 6; ++m) {
            layout.windows.push_back(Window({m * module, top, module, 2.55}, 1, 1, 0.05, 0));
        }
    }
    Furnish(layout, 1101, 0.45, 0);
    return Light(layout, 1102);
}

FacadeLayout BrickLayout() {
    // Two windows a bay, sills 0.9 m above the floor, sash windows of two panes.
    FacadeLayout layout;
    for (int floor = 0; floor < 2; ++floor) {
        const double sill = (floor + 1) * kFloor - 0.9;
        for (int bay = 0; bay < 2; ++bay) {
            for (int i = 0; i < 2; ++i) {
                const double x = bay * 4 + 0.7 + i * 1.5;
                layout.windows.push_back(Window({x, sill - 1.75, 1.1, 1.75}, 1, 2, 0.08, 0.06));
            }
        }
    }
    Furnish(layout, 1201, 0.5, 0);
    return Light(layout, 1202);
}

FacadeLayout ApartmentLayout() {
    // A wide living-room window and a small kitchen one in each bay; roller shutters.
    FacadeLayout layout;
    for (int floor = 0; floor < 2; ++floor) {
        const double sill = (floor + 1) * kFloor - 0.9;
        for (int bay = 0; bay < 2; ++bay) {
            const double x = bay * 4;
            layout.windows.push_back(Window({x + 0.5, sill - 1.5, 1.7, 1.5}, 2, 1, 0.07, 0.07));
            layout.windows.push_back(Window({x + 2.9, sill - 1.05, 0.65, 1.05}, 1, 1, 0.07, 0));
        }
    }
    Furnish(layout, 1301, 0.35, 0.45);
    return Light(layout, 1302);
}

FacadeLayout WarehouseLayout() {
    // One strip of eight panes high up under the eaves.
    FacadeLayout layout;
    for (int i = 0; i < 8; ++i) {
        layout.windows.push_back(Window({i * 1.0, 0.8, 1.0, 0.9}, 1, 1, 0.06, 0));
    }
    return Light(layout, 1402);
}

FacadeLayout ShopLayout() {
    // 8 m x 3.5 m: in each 4 m front a display window and a glazed door under the awning.
    FacadeLayout layout;
    layout.height = kFloor;
    for (int bay = 0; bay < 2; ++bay) {
        const double x = bay * 4;
        FacadeWindow display = Window({x + 0.3, 1.45, 2.4, 1.55}, 2, 1, 0.07, 0.06);
        FacadeWindow door = Window({x + 2.95, 1.45, 0.95, 2.05}, 1, 1, 0.09, 0);
        door.panes[0].h -= 0.35;  // the door's kick plate
        layout.windows.push_back(display);
        layout.windows.push_back(door);
    }
    return Light(layout, 1502);
}

}  // namespace texturegen
