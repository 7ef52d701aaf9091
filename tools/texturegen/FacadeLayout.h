// Where the windows of each façade are, in metres from the tile's top left corner (the tile's
// bottom edge is a floor line), and which of them are lit at night. The day image and its night
// overlay both draw from the same layout, so the lit glass lands exactly on the day's windows.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace texturegen {

struct Rect {
    double x, y, w, h;
};

struct FacadeWindow {
    Rect opening;             // the hole in the wall, frame included
    std::vector<Rect> panes;  // the glass
    double blind = 0;         // share of the glass behind an inside blind, from the top
    double shutter = 0;       // share behind an outside roller shutter, from the top
    bool lit = false;
    Rgb light{1, 0.85, 0.55};
};

struct FacadeLayout {
    double width = 8, height = 7;
    std::vector<FacadeWindow> windows;
};

FacadeLayout OfficeLayout();
FacadeLayout BrickLayout();
FacadeLayout ApartmentLayout();
FacadeLayout WarehouseLayout();
FacadeLayout ShopLayout();

// The glass of a pane left uncovered by the window's outside shutter.
Rect VisibleGlass(const FacadeWindow& window, const Rect& pane);

}  // namespace texturegen
